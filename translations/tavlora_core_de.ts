<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CorePhrases</name>
    <message>
        <source>Player Busts</source>
        <translation>Spieler überkauft</translation>
    </message>
    <message>
        <source>Player Wins</source>
        <translation>Spieler gewinnt</translation>
    </message>
    <message>
        <source>Dealer Wins</source>
        <translation>Croupier gewinnt</translation>
    </message>
    <message>
        <source>Dealer Busts</source>
        <translation>Croupier überkauft</translation>
    </message>
    <message>
        <source>Push</source>
        <translation>Unentschieden</translation>
    </message>
    <message>
        <source>BlackJack!</source>
        <translation>Blackjack!</translation>
    </message>
    <message>
        <source>BlackJack</source>
        <translation>Blackjack</translation>
    </message>
    <message>
        <source>Surrendered</source>
        <translation>Aufgegeben</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>Spiel läuft …</translation>
    </message>
    <message>
        <source>Bets Please...</source>
        <translation>Ihre Einsätze, bitte …</translation>
    </message>
    <message>
        <source>Start a New Game</source>
        <translation>Neues Spiel starten</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>1 Deck</source>
        <translation>1 Deck</translation>
    </message>
    <message>
        <source>Basic/Counting</source>
        <translation>Grundstrategie/Zählen</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Grundstrategie</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Zählen</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>You bust</source>
        <translation>Sie haben sich überkauft</translation>
    </message>
    <message>
        <source>Dealer busts</source>
        <translation>Croupier überkauft</translation>
    </message>
    <message>
        <source>Dealer wins</source>
        <translation>Croupier gewinnt</translation>
    </message>
    <message>
        <source>You win</source>
        <translation>Sie gewinnen</translation>
    </message>
    <message>
        <source>Dealer has BlackJack.</source>
        <translation>Der Croupier hat Blackjack.</translation>
    </message>
    <message>
        <source>Dealer does not have BlackJack.</source>
        <translation>Der Croupier hat keinen Blackjack.</translation>
    </message>
    <message>
        <source>Would You Like Insurance?</source>
        <translation>Möchten Sie eine Versicherung?</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Versicherung</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Insurance is a Sucker Bet. Unless you are counting cards you never take Insurance...Never.</source>
        <translation>Die Versicherung ist eine Wette für Anfänger. Wenn Sie nicht Karten zählen, nehmen Sie nie eine Versicherung … niemals.</translation>
    </message>
    <message>
        <source>Blackjack! Press Stand to finish the round.</source>
        <translation>Blackjack! Drücken Sie „Stehen“, um die Runde zu beenden.</translation>
    </message>
    <message>
        <source>Won Insurance.</source>
        <translation>Versicherung gewonnen.</translation>
    </message>
    <message>
        <source>Lost Insurance.</source>
        <translation>Versicherung verloren.</translation>
    </message>
    <message>
        <source>Looks like you&apos;re out of money.  Please start a new game or go to the Bank.</source>
        <translation>Sieht so aus, als wäre Ihr Geld aufgebraucht. Bitte starten Sie ein neues Spiel oder gehen Sie zur Bank.</translation>
    </message>
    <message>
        <source>Sorry, you&apos;re broke.  Please start a new game or go to the Bank.</source>
        <translation>Tut mir leid, Sie sind pleite. Bitte starten Sie ein neues Spiel oder gehen Sie zur Bank.</translation>
    </message>
    <message>
        <source>Sorry Buddy, you need to start a new game or go to the Bank.</source>
        <translation>Tut mir leid, Sie müssen ein neues Spiel starten oder zur Bank gehen.</translation>
    </message>
    <message>
        <source>Please place your bet...</source>
        <translation>Bitte setzen Sie …</translation>
    </message>
    <message>
        <source>You need to place a bet...</source>
        <translation>Sie müssen einen Einsatz machen …</translation>
    </message>
    <message>
        <source>Sorry, You have broken your bank.  You must deposit more money before you can continue.</source>
        <translation>Tut mir leid, Ihre Bank ist gesprengt. Sie müssen mehr Geld einzahlen, bevor Sie weiterspielen können.</translation>
    </message>
    <message>
        <source>Good Luck Playing Tavlora BlackJack.</source>
        <translation>Viel Glück bei Tavlora BlackJack.</translation>
    </message>
    <message>
        <source>Welcome to Tavlora BlackJack</source>
        <translation>Willkommen bei Tavlora BlackJack</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <translation>Viel Glück!</translation>
    </message>
    <message>
        <source>Have Fun!</source>
        <translation>Viel Spaß!</translation>
    </message>
    <message>
        <source>A hand is in play. Leave it and lose the bet?</source>
        <translation>Eine Hand ist im Spiel. Verlassen und den Einsatz verlieren?</translation>
    </message>
    <message>
        <source>The Pit Boss doesn&apos;t like it if you try to remove your bet while a hand is in play.</source>
        <translation>Der Saalchef sieht es nicht gern, wenn Sie Ihren Einsatz zurücknehmen, während eine Hand im Spiel ist.</translation>
    </message>
    <message>
        <source>You can&apos;t remove your bet while you&apos;re playing a hand.</source>
        <translation>Sie können Ihren Einsatz nicht zurücknehmen, während Sie eine Hand spielen.</translation>
    </message>
    <message>
        <source>House rules only allow Doubling Down on 9, 10 or 11.</source>
        <translation>Die Hausregeln erlauben Verdoppeln nur bei 9, 10 oder 11.</translation>
    </message>
    <message>
        <source>House rules only allow Doubling Down on 10 or 11.</source>
        <translation>Die Hausregeln erlauben Verdoppeln nur bei 10 oder 11.</translation>
    </message>
    <message>
        <source>House rules only allow Doubling Down on the first 2 cards.</source>
        <translation>Die Hausregeln erlauben Verdoppeln nur mit den ersten 2 Karten.</translation>
    </message>
    <message>
        <source>House rules do not allow Doubling Down after a Split.</source>
        <translation>Die Hausregeln erlauben kein Verdoppeln nach dem Teilen.</translation>
    </message>
    <message>
        <source>House rules do not allow Doubling Down on Soft Hands.</source>
        <translation>Die Hausregeln erlauben kein Verdoppeln bei weichen Händen.</translation>
    </message>
    <message>
        <source>Sorry, You can&apos;t Double Down because House Rules don&apos;t allow Drawing to a Split Ace.</source>
        <translation>Tut mir leid, Sie können nicht verdoppeln, weil die Hausregeln keine weitere Karte auf ein geteiltes Ass erlauben.</translation>
    </message>
    <message>
        <source>You can only split pairs.</source>
        <translation>Sie können nur Paare teilen.</translation>
    </message>
    <message>
        <source>You can not split any more hands.</source>
        <translation>Sie können keine weiteren Hände teilen.</translation>
    </message>
    <message>
        <source>Sorry, You don&apos;t have enough money to split this hand.</source>
        <translation>Tut mir leid, Sie haben nicht genug Geld, um diese Hand zu teilen.</translation>
    </message>
    <message>
        <source>Sorry, House Rules don&apos;t allow resplitting of Aces.</source>
        <translation>Tut mir leid, die Hausregeln erlauben kein erneutes Teilen von Assen.</translation>
    </message>
    <message>
        <source>House Rules do not allow Surrendering.</source>
        <translation>Die Hausregeln erlauben kein Aufgeben.</translation>
    </message>
    <message>
        <source>Sorry, You can only Surrender on your first 2 cards.</source>
        <translation>Tut mir leid, Sie können nur mit Ihren ersten 2 Karten aufgeben.</translation>
    </message>
    <message>
        <source>Sorry, House Rules don&apos;t allow Drawing to a Split Ace.</source>
        <translation>Tut mir leid, die Hausregeln erlauben keine weitere Karte auf ein geteiltes Ass.</translation>
    </message>
    <message>
        <source>An amount of money was too large to work with.</source>
        <translation>Ein Geldbetrag war zu groß, um damit zu rechnen.</translation>
    </message>
    <message>
        <source>A card or hand the table needed was not there.</source>
        <translation>Eine Karte oder Hand, die der Tisch brauchte, war nicht da.</translation>
    </message>
    <message>
        <source>A value the table read was not in the form it expected.</source>
        <translation>Ein Wert, den der Tisch las, hatte nicht die erwartete Form.</translation>
    </message>
    <message>
        <source>The computer ran out of memory.</source>
        <translation>Der Arbeitsspeicher des Computers reichte nicht aus.</translation>
    </message>
    <message>
        <source>The table could not finish what it was doing.</source>
        <translation>Der Tisch konnte nicht beenden, was er gerade tat.</translation>
    </message>
    <message>
        <source>Unable to initialize the card drawing library.
Tavlora BlackJack was not properly installed.</source>
        <translation>Die Bibliothek zum Zeichnen der Karten konnte nicht gestartet werden.
Tavlora BlackJack wurde nicht richtig installiert.</translation>
    </message>
    <message>
        <source>Could not load the assistant character.
Tavlora BlackJack was not properly installed.</source>
        <translation>Die Figur des Assistenten konnte nicht geladen werden.
Tavlora BlackJack wurde nicht richtig installiert.</translation>
    </message>
    <message>
        <source>is neither True nor False</source>
        <translation>ist weder True noch False</translation>
    </message>
    <message>
        <source>is not a whole number</source>
        <translation>ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>is too large for this setting</source>
        <translation>ist zu groß für diese Einstellung</translation>
    </message>
    <message>
        <source>is neither 0 (off) nor 1 (on)</source>
        <translation>ist weder 0 (aus) noch 1 (ein)</translation>
    </message>
    <message>
        <source>Bank Balance</source>
        <translation>Der Kontostand</translation>
    </message>
    <message>
        <source>Current Stake</source>
        <translation>Die aktuelle Einlage</translation>
    </message>
    <message>
        <source>You must enter a Name.</source>
        <translation>Sie müssen einen Namen eingeben.</translation>
    </message>
    <message>
        <source>A Gambler&apos;s name must be plain text.</source>
        <translation>Der Name eines Spielers muss einfacher Text sein.</translation>
    </message>
    <message>
        <source>A Gambler&apos;s name can&apos;t hold control characters.</source>
        <translation>Der Name eines Spielers darf keine Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>A Gambler&apos;s name can&apos;t hold any of these characters: \ / : * ? &quot; &lt; &gt; | =</source>
        <translation>Der Name eines Spielers darf keines dieser Zeichen enthalten: \ / : * ? &quot; &lt; &gt; | =</translation>
    </message>
    <message>
        <source>A Gambler&apos;s name can&apos;t hold two dots in a row.</source>
        <translation>Der Name eines Spielers darf nicht zwei Punkte hintereinander enthalten.</translation>
    </message>
    <message>
        <source>A Gambler&apos;s name can&apos;t begin with ; or [.</source>
        <translation>Der Name eines Spielers darf nicht mit ; oder [ beginnen.</translation>
    </message>
    <message>
        <source>A Gambler&apos;s name can&apos;t begin or end with a space.</source>
        <translation>Der Name eines Spielers darf nicht mit einem Leerzeichen beginnen oder enden.</translation>
    </message>
    <message>
        <source>You must enter a Starting Account Balance.</source>
        <translation>Sie müssen einen Anfangskontostand eingeben.</translation>
    </message>
    <message>
        <source>You must enter a Stake Amount.</source>
        <translation>Sie müssen eine Einlage eingeben.</translation>
    </message>
    <message>
        <source>A Gambler with this name already exists.  Please choose another name.</source>
        <translation>Ein Spieler mit diesem Namen existiert bereits. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Your stake can&apos;t be greater than your Balance.</source>
        <translation>Ihre Einlage darf nicht größer sein als Ihr Kontostand.</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Invalid value</source>
        <translation>Ungültiger Wert</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Typfehler</translation>
    </message>
    <message>
        <source>is not an amount of money</source>
        <translation>ist kein Geldbetrag</translation>
    </message>
    <message>
        <source>has more than four decimals</source>
        <translation>hat mehr als vier Nachkommastellen</translation>
    </message>
    <message>
        <source>is less than 0, which a gambler&apos;s balance or stake can&apos;t be</source>
        <translation>ist kleiner als 0, was Kontostand oder Einlage eines Spielers nicht sein können</translation>
    </message>
    <message>
        <source>is outside the range of a count, 0 to 2147483647</source>
        <translation>liegt außerhalb des Bereichs einer Anzahl, 0 bis 2147483647</translation>
    </message>
    <message>
        <source>The table plays on house money, and the file is left as it is until it is mended.</source>
        <translation>Der Tisch spielt mit Geld des Hauses, und die Datei bleibt unverändert, bis sie repariert ist.</translation>
    </message>
    <message>
        <source>The stakes are not changed, and the file is left as it is until it is mended.</source>
        <translation>Die Einlagen werden nicht geändert, und die Datei bleibt unverändert, bis sie repariert ist.</translation>
    </message>
    <message>
        <source>The gambler&apos;s figures are no longer saved to the file until it is mended and a new game is started.</source>
        <translation>Die Zahlen des Spielers werden nicht mehr in der Datei gespeichert, bis sie repariert und ein neues Spiel gestartet ist.</translation>
    </message>
    <message>
        <source>The figure is shown blank, and the file is left as it is until it is mended.</source>
        <translation>Die Zahl wird leer angezeigt, und die Datei bleibt unverändert, bis sie repariert ist.</translation>
    </message>
    <message>
        <source>Currency overflow: the amount is too large.</source>
        <translation>Währungsüberlauf: Der Betrag ist zu groß.</translation>
    </message>
    <message>
        <source>Type mismatch: an empty text is not an amount of money.</source>
        <translation>Typfehler: Ein leerer Text ist kein Geldbetrag.</translation>
    </message>
    <message>
        <source>holds a character that is not a digit</source>
        <translation>enthält ein Zeichen, das keine Ziffer ist</translation>
    </message>
    <message>
        <source>holds no digits</source>
        <translation>enthält keine Ziffern</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Der Ordner existiert nicht.</translation>
    </message>
    <message>
        <source>You have no permission for it (access denied).</source>
        <translation>Sie haben keine Berechtigung dafür (Zugriff verweigert).</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>The disk (file system) is mounted read-only.</source>
        <translation>Der Datenträger (das Dateisystem) ist schreibgeschützt eingehängt.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>It is a device or pipe, not a file.</source>
        <translation>Es ist ein Gerät oder eine Pipe, keine Datei.</translation>
    </message>
    <message>
        <source>It is not a regular file (it is a pipe, a device or a socket).</source>
        <translation>Es ist keine gewöhnliche Datei (sondern eine Pipe, ein Gerät oder ein Socket).</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Es wurde kein Dateiname angegeben.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>No temporary file could be made beside it.</source>
        <translation>Daneben konnte keine temporäre Datei angelegt werden.</translation>
    </message>
    <message>
        <source>A file of that name is there already.</source>
        <translation>Eine Datei dieses Namens ist schon vorhanden.</translation>
    </message>
    <message>
        <source>every such name is taken.</source>
        <translation>jeder solche Name ist vergeben.</translation>
    </message>
    <message>
        <source>It is not a text file.</source>
        <translation>Es ist keine Textdatei.</translation>
    </message>
    <message>
        <source>It holds text but no [section] of settings.</source>
        <translation>Sie enthält Text, aber keinen [Abschnitt] mit Einstellungen.</translation>
    </message>
    <message>
        <source>No folder for the player&apos;s files could be found.</source>
        <translation>Es wurde kein Ordner für die Dateien des Spielers gefunden.</translation>
    </message>
    <message>
        <source>The Table Minimum must be in whole units only.</source>
        <translation>Das Tischminimum muss in ganzen Einheiten angegeben werden.</translation>
    </message>
    <message>
        <source>The Table Maximum must be in whole units only.</source>
        <translation>Das Tischmaximum muss in ganzen Einheiten angegeben werden.</translation>
    </message>
    <message>
        <source>Please enter a value for the Table Minimum.</source>
        <translation>Bitte geben Sie einen Wert für das Tischminimum ein.</translation>
    </message>
    <message>
        <source>Please enter a value for the Table Maximum.</source>
        <translation>Bitte geben Sie einen Wert für das Tischmaximum ein.</translation>
    </message>
    <message>
        <source>The Table Minimum must be at least 1.</source>
        <translation>Das Tischminimum muss mindestens 1 sein.</translation>
    </message>
    <message>
        <source>The Table Maximum must be at least 1.</source>
        <translation>Das Tischmaximum muss mindestens 1 sein.</translation>
    </message>
    <message>
        <source>The Table Maximum can&apos;t be less than the Table Minimum.</source>
        <translation>Das Tischmaximum darf nicht kleiner sein als das Tischminimum.</translation>
    </message>
    <message>
        <source>whole units only</source>
        <translation>nur ganze Einheiten</translation>
    </message>
    <message>
        <source>two decimals at most</source>
        <translation>höchstens zwei Nachkommastellen</translation>
    </message>
    <message>
        <source>decimals after a point</source>
        <translation>Nachkommastellen nach einem Punkt</translation>
    </message>
    <message>
        <source>one decimal point only</source>
        <translation>nur ein Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>After Every Round</source>
        <translation>Nach jeder Runde</translation>
    </message>
    <message>
        <source>1/2 Cards Remaining</source>
        <translation>1/2 der Karten übrig</translation>
    </message>
    <message>
        <source>1/3 Cards Remaining</source>
        <translation>1/3 der Karten übrig</translation>
    </message>
    <message>
        <source>1/4 Cards Remaining</source>
        <translation>1/4 der Karten übrig</translation>
    </message>
    <message>
        <source>1/6 Cards Remaining</source>
        <translation>1/6 der Karten übrig</translation>
    </message>
    <message>
        <source>1/8 Cards Remaining</source>
        <translation>1/8 der Karten übrig</translation>
    </message>
    <message>
        <source>0 Cards Remaining</source>
        <translation>0 Karten übrig</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Largest that fits</source>
        <translation>Größtmöglich</translation>
    </message>
    <message>
        <source>Let winnings ride</source>
        <translation>Gewinne stehen lassen</translation>
    </message>
    <message>
        <source>Same bet again</source>
        <translation>Gleicher Einsatz erneut</translation>
    </message>
    <message>
        <source>Dots</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>Berg</translation>
    </message>
    <message>
        <source>Checks</source>
        <translation>Karos</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Klavier</translation>
    </message>
    <message>
        <source>Game Options</source>
        <translation>Spieloptionen</translation>
    </message>
    <message>
        <source>Please enter Game Options below...</source>
        <translation>Bitte legen Sie die Spieloptionen unten fest...</translation>
    </message>
    <message>
        <source>Number of Decks:</source>
        <translation>Anzahl Decks:</translation>
    </message>
    <message>
        <source>Play Speed:</source>
        <translation>Spieltempo:</translation>
    </message>
    <message>
        <source>Shuffle Point:</source>
        <translation>Mischen:</translation>
    </message>
    <message>
        <source>Table Min:</source>
        <translation>Tisch-Min.:</translation>
    </message>
    <message>
        <source>Table Max:</source>
        <translation>Tisch-Max.:</translation>
    </message>
    <message>
        <source>Sound ON:</source>
        <translation>Ton AN:</translation>
    </message>
    <message>
        <source>Practice Tough Hands:</source>
        <translation>Schwierige Hände üben:</translation>
    </message>
    <message>
        <source>Show hand totals:</source>
        <translation>Handsummen anzeigen:</translation>
    </message>
    <message>
        <source>Tell me what a wrong play costs</source>
        <translation>Kosten eines Fehlspiels nennen</translation>
    </message>
    <message>
        <source>Table Size:</source>
        <translation>Tischgröße:</translation>
    </message>
    <message>
        <source>Check index plays</source>
        <translation>Indexspiele prüfen</translation>
    </message>
    <message>
        <source>After a round:</source>
        <translation>Nach der Runde:</translation>
    </message>
    <message>
        <source>100, 150, 200 or 0 (the largest that fits)</source>
        <translation>100, 150, 200 oder 0 (die größte, die passt)</translation>
    </message>
    <message>
        <source>House Rules</source>
        <translation>Hausregeln</translation>
    </message>
    <message>
        <source>Variations in House Rules greatly affect your play strategy.  Please set the House Rules  below...</source>
        <translation>Abweichende Hausregeln ändern Ihre Spielstrategie stark. Bitte legen Sie die Hausregeln unten fest...</translation>
    </message>
    <message>
        <source>A hand is in play: the hole card and the dealer&apos;s peek change from the next deal.</source>
        <translation>Eine Hand ist im Spiel: Verdeckte Karte und Nachschauen gelten ab dem nächsten Geben.</translation>
    </message>
    <message>
        <source>Double Down</source>
        <translation>Verdoppeln</translation>
    </message>
    <message>
        <source>Any Value</source>
        <translation>Jeder Wert</translation>
    </message>
    <message>
        <source>On 9, 10 or 11</source>
        <translation>Bei 9, 10 oder 11</translation>
    </message>
    <message>
        <source>On 10 or 11</source>
        <translation>Bei 10 oder 11</translation>
    </message>
    <message>
        <source>N&amp;umber of Splits</source>
        <translation>Anzahl der &amp;Teilungen</translation>
    </message>
    <message>
        <source>Split Base</source>
        <translation>Teilen nach</translation>
    </message>
    <message>
        <source>Based on Value</source>
        <translation>Nach Wert</translation>
    </message>
    <message>
        <source>Based on Index</source>
        <translation>Nach Rang</translation>
    </message>
    <message>
        <source>Dealer Peeks</source>
        <translation>Croupier schaut nach</translation>
    </message>
    <message>
        <source>Under Ace</source>
        <translation>Unter Ass</translation>
    </message>
    <message>
        <source>Under Ace and 10</source>
        <translation>Unter Ass und 10</translation>
    </message>
    <message>
        <source>Surrender</source>
        <translation>Aufgeben</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Late</source>
        <translation>Spät</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Eine</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>&amp;General Rules</source>
        <translation>All&amp;gemeine Regeln</translation>
    </message>
    <message>
        <source>Allow Double Down after splitting</source>
        <translation>Verdoppeln nach dem Teilen erlaubt</translation>
    </message>
    <message>
        <source>Allow Double Down on Soft Hands</source>
        <translation>Verdoppeln auf weiche Hände erlaubt</translation>
    </message>
    <message>
        <source>Allow Double Down on any number of cards</source>
        <translation>Verdoppeln bei jeder Kartenzahl erlaubt</translation>
    </message>
    <message>
        <source>Dealer Hits Soft 17</source>
        <translation>Croupier zieht auf weiche 17</translation>
    </message>
    <message>
        <source>Allow Resplitting of Aces</source>
        <translation>Erneutes Teilen von Assen erlaubt</translation>
    </message>
    <message>
        <source>Allow Drawing to Split Aces</source>
        <translation>Karten auf geteilte Asse erlaubt</translation>
    </message>
    <message>
        <source>Six Cards Automatic Win</source>
        <translation>Sechs Karten gewinnen automatisch</translation>
    </message>
    <message>
        <source>Player Loses Ties</source>
        <translation>Spieler verliert bei Gleichstand</translation>
    </message>
    <message>
        <source>Player Automatically Wins on BlackJack</source>
        <translation>Blackjack des Spielers gewinnt sofort</translation>
    </message>
    <message>
        <source>Deal Hole Card Face Up</source>
        <translation>Verdeckte Karte offen geben</translation>
    </message>
    <message>
        <source>Dealer Takes No Hole Card</source>
        <translation>Croupier nimmt keine verdeckte Karte</translation>
    </message>
    <message>
        <source>Bank/Gambler Statistics</source>
        <translation>Bank/Spielerstatistik</translation>
    </message>
    <message>
        <source>Add, Remove Players...Change Stakes and View Statistics Below...</source>
        <translation>Spieler hinzufügen, entfernen... Einlagen ändern und Statistik unten ansehen...</translation>
    </message>
    <message>
        <source>Gamblers:</source>
        <translation>Spieler:</translation>
    </message>
    <message>
        <source>Gambler&apos;s Statistics:</source>
        <translation>Statistik des Spielers:</translation>
    </message>
    <message>
        <source>Stats:</source>
        <translation>Statistik:</translation>
    </message>
    <message>
        <source>Bank:</source>
        <translation>Bank:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Hands Played:</source>
        <translation>Gespielte Hände:</translation>
    </message>
    <message>
        <source>Wins:</source>
        <translation>Gewonnen:</translation>
    </message>
    <message>
        <source>Losses:</source>
        <translation>Verloren:</translation>
    </message>
    <message>
        <source>Pushes:</source>
        <translation>Unentschieden:</translation>
    </message>
    <message>
        <source>Surrenders:</source>
        <translation>Aufgegeben:</translation>
    </message>
    <message>
        <source>Black Jacks:</source>
        <translation>Blackjacks:</translation>
    </message>
    <message>
        <source>Current Balance:</source>
        <translation>Kontostand:</translation>
    </message>
    <message>
        <source>Current Stake:</source>
        <translation>Einlage:</translation>
    </message>
    <message>
        <source>Balance High:</source>
        <translation>Höchster Stand:</translation>
    </message>
    <message>
        <source>Balance Low:</source>
        <translation>Tiefster Stand:</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Gambler?
All statistics will be lost.</source>
        <translation>Möchten Sie diesen Spieler wirklich löschen?
Alle Statistiken gehen verloren.</translation>
    </message>
    <message>
        <source>Please select a Gambler to delete.</source>
        <translation>Bitte wählen Sie einen Spieler zum Löschen.</translation>
    </message>
    <message>
        <source>Gambler</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Enter Gambler&apos;s Details Below...</source>
        <translation>Geben Sie die Angaben des Spielers unten ein...</translation>
    </message>
    <message>
        <source>Bank Balance:</source>
        <translation>Kontostand:</translation>
    </message>
    <message>
        <source>Flash Cards</source>
        <translation>Lernkarten</translation>
    </message>
    <message>
        <source>Flipping is based on Current Game Options.  If you wish to change Counting Strategy or Number of Decks  you can do so from the Main Screen.</source>
        <translation>Das Aufdecken richtet sich nach den aktuellen Spieloptionen. Zählsystem oder Anzahl der Decks ändern Sie im Hauptfenster.</translation>
    </message>
    <message>
        <source>Auto Flip</source>
        <translation>Automatisch aufdecken</translation>
    </message>
    <message>
        <source>&amp;Show Count</source>
        <translation>Zählung &amp;zeigen</translation>
    </message>
    <message>
        <source>&amp;Hide Count</source>
        <translation>Zählung &amp;verbergen</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Please Select a Counting System.</source>
        <translation>Bitte wählen Sie ein Zählsystem.</translation>
    </message>
    <message>
        <source>Card Counting Systems</source>
        <translation>Zählsysteme</translation>
    </message>
    <message>
        <source>Card Counting...</source>
        <translation>Karten zählen …</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Start Count:</source>
        <translation>Startzählung:</translation>
    </message>
    <message>
        <source>Start Count</source>
        <translation>Startzählung</translation>
    </message>
    <message>
        <source>Open Counting System</source>
        <translation>Zählsystem öffnen</translation>
    </message>
    <message>
        <source>Save Counting System</source>
        <translation>Zählsystem speichern</translation>
    </message>
    <message>
        <source>Open Basic Strategy</source>
        <translation>Grundstrategie öffnen</translation>
    </message>
    <message>
        <source>Save Basic Strategy</source>
        <translation>Grundstrategie speichern</translation>
    </message>
    <message>
        <source>Drill Weak Spots</source>
        <translation>Schwachstellen üben</translation>
    </message>
    <message>
        <source>All hands</source>
        <translation>Alle Hände</translation>
    </message>
    <message>
        <source>Weak spots</source>
        <translation>Schwachstellen</translation>
    </message>
    <message>
        <source>Index plays</source>
        <translation>Indexspiele</translation>
    </message>
    <message>
        <source>Ordered</source>
        <translation>Geordnet</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Computed For</source>
        <translation>Berechnet für</translation>
    </message>
    <message>
        <source>Index Plays</source>
        <translation>Indexspiele</translation>
    </message>
    <message>
        <source>Gains per 100 Rounds</source>
        <translation>Gewinn pro 100 Runden</translation>
    </message>
    <message>
        <source>Hard Totals</source>
        <translation>Harte Summen</translation>
    </message>
    <message>
        <source>Soft Totals</source>
        <translation>Weiche Summen</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Paare</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>Stehen</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Verdoppeln</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Double/Hit</source>
        <translation>Verdoppeln/Karte</translation>
    </message>
    <message>
        <source>Double/Stand</source>
        <translation>Verdoppeln/Stehen</translation>
    </message>
    <message>
        <source>Split Pair/Hit</source>
        <translation>Paar teilen/Karte</translation>
    </message>
    <message>
        <source>Split Pair/Stand</source>
        <translation>Paar teilen/Stehen</translation>
    </message>
    <message>
        <source>Surrender/Hit</source>
        <translation>Aufgeben/Karte</translation>
    </message>
    <message>
        <source>Surrender/Stand</source>
        <translation>Aufgeben/Stehen</translation>
    </message>
    <message>
        <source>Surrender/Split Pair</source>
        <translation>Aufgeben/Paar teilen</translation>
    </message>
    <message>
        <source>Dh - Rs  If you can&apos;t Double Down, Split or Surrender then Hit or Stand</source>
        <translation>Dh - Rs  Wenn Sie nicht verdoppeln, teilen oder aufgeben können, dann Karte oder Stehen</translation>
    </message>
    <message>
        <source>Rp  If you can&apos;t Surrender then Split, if you can&apos;t Split then Hit</source>
        <translation>Rp  Wenn Sie nicht aufgeben können, dann teilen; wenn Sie nicht teilen können, dann Karte</translation>
    </message>
    <message>
        <source>Name: User Defined</source>
        <translation>Name: Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Name: Generated for the house rules</source>
        <translation>Name: Für die Hausregeln erzeugt</translation>
    </message>
    <message>
        <source>Name: Generated for the house rules (the strategy file could not be read)</source>
        <translation>Name: Für die Hausregeln erzeugt (die Strategiedatei konnte nicht gelesen werden)</translation>
    </message>
    <message>
        <source>stand on</source>
        <translation>stehen bleiben</translation>
    </message>
    <message>
        <source>Double Down on</source>
        <translation>verdoppeln</translation>
    </message>
    <message>
        <source>Surrender on</source>
        <translation>aufgeben</translation>
    </message>
    <message>
        <source>Tens</source>
        <translation>Zehnen</translation>
    </message>
    <message>
        <source>The Dealer has a good chance of busting and your hand can&apos;t be hurt by taking another card.</source>
        <translation>Der Croupier überkauft sich wahrscheinlich, und eine weitere Karte kann Ihrer Hand nicht schaden.</translation>
    </message>
    <message>
        <source>You should Always split a pair of Aces.</source>
        <translation>Ein Paar Asse sollten Sie immer teilen.</translation>
    </message>
    <message>
        <source>You should never split a pair of 5&apos;s because a Hard Total of 10 is a better bet.</source>
        <translation>Ein Paar 5 sollten Sie nie teilen, denn eine harte 10 ist das bessere Blatt.</translation>
    </message>
    <message>
        <source>You should Double Down a pair of fives on everything but a 10 or Ace.</source>
        <translation>Mit einem Paar 5 sollten Sie verdoppeln, außer gegen eine 10 oder ein Ass.</translation>
    </message>
    <message>
        <source>You should Always split a pair of 8&apos;s.</source>
        <translation>Ein Paar 8 sollten Sie immer teilen.</translation>
    </message>
    <message>
        <source>You should never split a pair of 10&apos;s or Face Cards because a Hard Total of 20 is better.</source>
        <translation>Ein Paar 10 oder Bildkarten sollten Sie nie teilen, denn eine harte 20 ist besser.</translation>
    </message>
    <message>
        <source>The Dealer has a Strong Card so Splitting this pair could help minimize your losses.</source>
        <translation>Der Croupier hat eine starke Karte, deshalb kann das Teilen dieses Paares Ihre Verluste verringern.</translation>
    </message>
    <message>
        <source>The Dealer has a good chance of busting so splitting this pair could double your winnings.</source>
        <translation>Der Croupier überkauft sich wahrscheinlich, deshalb kann das Teilen dieses Paares Ihren Gewinn verdoppeln.</translation>
    </message>
    <message>
        <source>Always Stand on a Hard 17 to 21.</source>
        <translation>Bei hart 17 bis 21 bleiben Sie immer stehen.</translation>
    </message>
    <message>
        <source>You should never stand on a Hard 11 or Less.</source>
        <translation>Bei hart 11 oder weniger sollten Sie nie stehen bleiben.</translation>
    </message>
    <message>
        <source>Any answer is right here: the drill has no surrender.</source>
        <translation>Hier ist jede Antwort richtig: Die Übung kennt kein Aufgeben.</translation>
    </message>
    <message>
        <source>Please Select a Basic Strategy.</source>
        <translation>Bitte wählen Sie eine Grundstrategie.</translation>
    </message>
    <message>
        <source>There is no hand waiting for a play.</source>
        <translation>Keine Hand wartet auf einen Zug.</translation>
    </message>
    <message>
        <source>has no play</source>
        <translation>enthält keinen Zug</translation>
    </message>
    <message>
        <source>There is no such strategy table.</source>
        <translation>Diese Strategietabelle gibt es nicht.</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>King</source>
        <translation>König</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>Aces</source>
        <translation>Asse</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>At any true count</source>
        <translation>Bei jeder echten Zählung</translation>
    </message>
    <message>
        <source>At no true count</source>
        <translation>Bei keiner echten Zählung</translation>
    </message>
    <message>
        <source>a pair of Aces</source>
        <translation>ein Paar Asse</translation>
    </message>
    <message>
        <source>an Ace</source>
        <translation>ein Ass</translation>
    </message>
    <message>
        <source>an 8</source>
        <translation>eine 8</translation>
    </message>
    <message>
        <source>Take insurance</source>
        <translation>Versicherung nehmen</translation>
    </message>
    <message>
        <source>Type &quot;never&quot; or leave it empty to go back to the computed index.</source>
        <translation>Geben Sie „never“ ein oder lassen Sie das Feld leer, um zum berechneten Index zurückzukehren.</translation>
    </message>
    <message>
        <source>Flip the cards of the run first.</source>
        <translation>Decken Sie zuerst die Karten des Durchgangs auf.</translation>
    </message>
    <message>
        <source>Please enter the running count as a whole number, for example 3 or -2.</source>
        <translation>Bitte geben Sie die laufende Zählung als ganze Zahl ein, zum Beispiel 3 oder -2.</translation>
    </message>
    <message>
        <source>Please enter the true count with at most one decimal, for example 1.5 or -0.5.</source>
        <translation>Bitte geben Sie die echte Zählung mit höchstens einer Nachkommastelle ein, zum Beispiel 1,5 oder -0,5.</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Richtig!</translation>
    </message>
    <message>
        <source>Wrong.</source>
        <translation>Falsch.</translation>
    </message>
    <message>
        <source>It was not found.</source>
        <translation>Sie wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>It is empty.</source>
        <translation>Sie ist leer.</translation>
    </message>
    <message>
        <source>It is not a counting system file: it has no [System] values.</source>
        <translation>Sie ist keine Zählsystem-Datei: Sie hat keine Werte in [System].</translation>
    </message>
    <message>
        <source>The file did not read back as written.</source>
        <translation>Die Datei ließ sich nicht so zurücklesen, wie sie geschrieben wurde.</translation>
    </message>
    <message>
        <source>Counting is off until a counting system is put into use.</source>
        <translation>Das Zählen ist aus, bis ein Zählsystem verwendet wird.</translation>
    </message>
    <message>
        <source>It is not a basic strategy file: it has none of the sections [Soft], [Pairs] and [Hard].</source>
        <translation>Sie ist keine Grundstrategie-Datei: Sie hat keinen der Abschnitte [Soft], [Pairs] und [Hard].</translation>
    </message>
    <message>
        <source>It is not a basic strategy file: none of its cells holds a code (H, S, Dh, Ds, Ph, Ps, Rh or Rs).</source>
        <translation>Sie ist keine Grundstrategie-Datei: Keines ihrer Felder enthält einen Code (H, S, Dh, Ds, Ph, Ps, Rh oder Rs).</translation>
    </message>
    <message>
        <source>A strategy is only written over a basic strategy file.</source>
        <translation>Eine Strategie wird nur über eine Grundstrategie-Datei geschrieben.</translation>
    </message>
    <message>
        <source>There was not enough memory to write the strategy&apos;s tables.</source>
        <translation>Für das Schreiben der Strategietabellen reichte der Speicher nicht.</translation>
    </message>
    <message>
        <source>The strategy&apos;s tables could not be written to the file.</source>
        <translation>Die Strategietabellen konnten nicht in die Datei geschrieben werden.</translation>
    </message>
    <message>
        <source>No basic strategy file is named for training.</source>
        <translation>Für das Training ist keine Grundstrategie-Datei angegeben.</translation>
    </message>
    <message>
        <source>The exact strategy for the table&apos;s house rules is used in its place.</source>
        <translation>Stattdessen wird die exakte Strategie für die Hausregeln des Tisches verwendet.</translation>
    </message>
    <message>
        <source>You may double down on any first two cards.</source>
        <translation>Sie dürfen auf zwei beliebige erste Karten verdoppeln.</translation>
    </message>
    <message>
        <source>You may double down only when your cards count 9, 10 or 11 with every Ace as 1.</source>
        <translation>Sie dürfen nur verdoppeln, wenn Ihre Karten 9, 10 oder 11 zählen, jedes Ass als 1 gerechnet.</translation>
    </message>
    <message>
        <source>You may double down only when your cards count 10 or 11 with every Ace as 1.</source>
        <translation>Sie dürfen nur verdoppeln, wenn Ihre Karten 10 oder 11 zählen, jedes Ass als 1 gerechnet.</translation>
    </message>
    <message>
        <source>You may split a pair once, into two hands; a pair dealt to a split hand stays.</source>
        <translation>Sie dürfen ein Paar einmal in zwei Hände teilen; ein Paar, das eine geteilte Hand erhält, bleibt.</translation>
    </message>
    <message>
        <source>You may split and split again, up to three hands.</source>
        <translation>Sie dürfen teilen und erneut teilen, bis zu drei Hände.</translation>
    </message>
    <message>
        <source>You may split and split again, up to four hands.</source>
        <translation>Sie dürfen teilen und erneut teilen, bis zu vier Hände.</translation>
    </message>
    <message>
        <source>You may split and split again, up to five hands.</source>
        <translation>Sie dürfen teilen und erneut teilen, bis zu fünf Hände.</translation>
    </message>
    <message>
        <source>Any two ten-valued cards, a King and a Jack say, are a pair to split.</source>
        <translation>Zwei beliebige Karten im Wert zehn, etwa ein König und ein Bube, sind ein Paar zum Teilen.</translation>
    </message>
    <message>
        <source>Only cards of the same rank are a pair, so a King and a Jack may not be split (splitting tens is never the better play, so the edge stays).</source>
        <translation>Nur Karten desselben Rangs sind ein Paar, ein König und ein Bube dürfen also nicht geteilt werden (Zehnen zu teilen ist nie der bessere Spielzug, der Vorteil bleibt also gleich).</translation>
    </message>
    <message>
        <source>With a ten up the dealer does not look for a blackjack and his blackjack only counts as a 21 at the end: it takes your doubled and split bets, but any 21 of yours pushes it and, with &quot;Player Automatically Wins on BlackJack&quot;, your blackjack is paid before it counts, which is why the edge is lower than with &quot;Under Ace and 10&quot;.</source>
        <translation>Bei einer offenen Zehn schaut der Croupier nicht nach einem Blackjack, und sein Blackjack zählt erst am Ende als 21: Er nimmt Ihre verdoppelten und geteilten Einsätze, aber jede 21 von Ihnen spielt unentschieden dagegen, und mit „Blackjack des Spielers gewinnt sofort“ wird Ihr Blackjack ausgezahlt, bevor er zählt; deshalb ist der Vorteil geringer als mit „Unter Ass und 10“.</translation>
    </message>
    <message>
        <source>The dealer looks for a blackjack under an Ace or a ten before you play, so you never double or split into it, but your own blackjack only pushes against his.</source>
        <translation>Der Croupier schaut unter einem Ass oder einer Zehn nach einem Blackjack, bevor Sie spielen; Sie verdoppeln oder teilen also nie in ihn hinein, aber Ihr eigener Blackjack spielt gegen seinen nur unentschieden.</translation>
    </message>
    <message>
        <source>You may not give up a hand.</source>
        <translation>Sie dürfen keine Hand aufgeben.</translation>
    </message>
    <message>
        <source>Once the dealer has looked for a blackjack you may give up your first two cards and keep half your bet.</source>
        <translation>Nachdem der Croupier nach einem Blackjack geschaut hat, dürfen Sie Ihre ersten zwei Karten aufgeben und die Hälfte Ihres Einsatzes behalten.</translation>
    </message>
    <message>
        <source>You may double down on a hand made by a split.</source>
        <translation>Sie dürfen auf eine durch Teilen entstandene Hand verdoppeln.</translation>
    </message>
    <message>
        <source>You may double down on a hand that holds an Ace.</source>
        <translation>Sie dürfen auf eine Hand mit einem Ass verdoppeln.</translation>
    </message>
    <message>
        <source>You may double down on a hand of three or more cards too.</source>
        <translation>Sie dürfen auch auf eine Hand mit drei oder mehr Karten verdoppeln.</translation>
    </message>
    <message>
        <source>The dealer draws to a soft 17 instead of standing on it, and ends on a better total more often.</source>
        <translation>Der Croupier zieht auf eine weiche 17, statt darauf stehen zu bleiben, und kommt öfter auf eine bessere Summe.</translation>
    </message>
    <message>
        <source>Every hand made by splitting Aces may split again when dealt another Ace; without it only the first hand may.</source>
        <translation>Jede durch Teilen von Assen entstandene Hand darf erneut teilen, wenn sie ein weiteres Ass erhält; ohne diese Regel darf es nur die erste Hand.</translation>
    </message>
    <message>
        <source>A hand made by splitting Aces may take more than its one card, and double down where doubling after a split is allowed.</source>
        <translation>Eine durch Teilen von Assen entstandene Hand darf mehr als ihre eine Karte ziehen und verdoppeln, wo Verdoppeln nach dem Teilen erlaubt ist.</translation>
    </message>
    <message>
        <source>A hand that reaches six cards without busting wins at once.</source>
        <translation>Eine Hand, die sechs Karten erreicht, ohne sich zu überkaufen, gewinnt sofort.</translation>
    </message>
    <message>
        <source>A tie with the dealer loses your bet instead of pushing, your blackjack against his included.</source>
        <translation>Ein Gleichstand mit dem Croupier kostet Ihren Einsatz, statt unentschieden zu enden, auch Ihr Blackjack gegen seinen.</translation>
    </message>
    <message>
        <source>Your blackjack is paid 3 to 2 at once (unless the dealer has already shown his own); without it your blackjack waits for the dealer and only pushes against any 21 of his.</source>
        <translation>Ihr Blackjack wird sofort 3 zu 2 ausgezahlt (sofern der Croupier nicht schon seinen eigenen gezeigt hat); ohne diese Regel wartet Ihr Blackjack auf den Croupier und spielt gegen jede 21 von ihm nur unentschieden.</translation>
    </message>
    <message>
        <source>You see both dealer cards before you play; the figure is for best play using the hole card, which the strategy tables cannot hold.</source>
        <translation>Sie sehen beide Karten des Croupiers, bevor Sie spielen; die Zahl gilt für das beste Spiel mit der verdeckten Karte, das die Strategietabellen nicht fassen können.</translation>
    </message>
    <message>
        <source>The dealer takes his second card after you play, so nothing is looked at: his blackjack takes your doubled and split bets too, and a surrender comes before he could have one.</source>
        <translation>Der Croupier nimmt seine zweite Karte erst, nachdem Sie gespielt haben, es wird also nicht nachgeschaut: Sein Blackjack nimmt auch Ihre verdoppelten und geteilten Einsätze, und ein Aufgeben kommt, bevor er einen haben könnte.</translation>
    </message>
    <message>
        <source>The shoe holds no cards to deal.</source>
        <translation>Im Schlitten sind keine Karten mehr zum Geben.</translation>
    </message>
    <message>
        <source>Chip position outside the pile.</source>
        <translation>Jeton-Position außerhalb des Stapels.</translation>
    </message>
    <message>
        <source>The basic strategy file
%1
was loaded, but some cells hold no play. They are marked in the editor, where a click sets them; until then the trainer gives no verdict on those hands.%2</source>
        <translation>Die Grundstrategie-Datei
%1
wurde geladen, aber einige Felder enthalten keinen Zug. Sie sind im Editor markiert, wo ein Klick sie festlegt; bis dahin beurteilt der Trainer diese Hände nicht.%2</translation>
    </message>
    <message>
        <source>The counting system &quot;%1&quot; holds values that are not whole numbers. A counting file holds whole points, so a half-point system is rounded. These values were used:</source>
        <translation>Das Zählsystem „%1“ enthält Werte, die keine ganzen Zahlen sind. Eine Zähldatei enthält ganze Punkte, daher wird ein System mit halben Punkten gerundet. Diese Werte wurden verwendet:</translation>
    </message>
    <message>
        <source>The table minimum TableMin (%1) is greater than the table maximum TableMax (%2) in [Options] of the file &quot;%3&quot;. The defaults %4 and %5 are used instead.</source>
        <translation>Das Tischminimum TableMin (%1) ist größer als das Tischmaximum TableMax (%2) in [Options] der Datei „%3“. Stattdessen gelten die Vorgaben %4 und %5.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an index: type a true count such as 3 or -1 (&quot;or less&quot; after it for a play made at that count or below), &quot;always&quot; or &quot;never&quot;.</source>
        <translation>„%1“ ist kein Index: Geben Sie eine echte Zählung wie 3 oder -1 ein („or less“ dahinter für einen Zug bei dieser Zählung oder darunter), „always“ oder „never“.</translation>
    </message>
    <message>
        <source>The file
%1
could not be read: %2

It is replaced by a new file that keeps this change and the ones after it. The old file is kept as
%3</source>
        <translation>Die Datei
%1
konnte nicht gelesen werden: %2

Sie wird durch eine neue Datei ersetzt, die diese und alle folgenden Änderungen behält. Die alte Datei bleibt erhalten als
%3</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read: %2 The default settings are in use; the file is left as it is until a setting is changed.</source>
        <translation>Die Einstellungsdatei „%1“ konnte nicht gelesen werden: %2 Es gelten die Standardeinstellungen; die Datei bleibt unverändert, bis eine Einstellung geändert wird.</translation>
    </message>
    <message>
        <source>The strategy&apos;s cell for %1 against %2 (%3) %4, so this play is not checked. Set the cell in the strategy editor.</source>
        <translation>Das Feld der Strategie für %1 gegen %2 (%3) %4, daher wird dieser Zug nicht geprüft. Legen Sie das Feld im Strategie-Editor fest.</translation>
    </message>
    <message>
        <source>Tavlora BlackJack could not save the file
%1

%2

The game goes on, but changes to this file are not saved.</source>
        <translation>Tavlora BlackJack konnte die Datei
%1
nicht speichern.

%2

Das Spiel geht weiter, aber Änderungen an dieser Datei werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The current gambler &quot;%1&quot; in [CurrentGambler] of the file &quot;%2&quot; can&apos;t be used, so no gambler is chosen. %3</source>
        <translation>Der aktuelle Spieler „%1“ in [CurrentGambler] der Datei „%2“ kann nicht verwendet werden, daher ist kein Spieler gewählt. %3</translation>
    </message>
    <message>
        <source>It is not a profile file, and its bytes could not be kept beside it as &quot;%1&quot; (%2) It is left as it is.</source>
        <translation>Sie ist keine Profildatei, und ihr Inhalt konnte nicht daneben als „%1“ aufbewahrt werden (%2). Sie bleibt unverändert.</translation>
    </message>
    <message>
        <source>The index file %1 could not be read (%2); the index plays were worked out and are not saved in it.</source>
        <translation>Die Indexdatei %1 konnte nicht gelesen werden (%2); die Indexspiele wurden berechnet und nicht darin gespeichert.</translation>
    </message>
    <message>
        <source>%1 is playing a hand at the table.  Please finish the hand before deleting this Gambler.</source>
        <translation>%1 spielt gerade eine Hand am Tisch. Bitte beenden Sie die Hand, bevor Sie diesen Spieler löschen.</translation>
    </message>
    <message>
        <source>The counting system &quot;%1&quot; holds values outside -10 to 10. They were changed to:</source>
        <translation>Das Zählsystem „%1“ enthält Werte außerhalb von -10 bis 10. Sie wurden geändert in:</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; holds a line break and can&apos;t be stored in a profile file.</source>
        <translation>Der Wert von „%1“ enthält einen Zeilenumbruch und kann nicht in einer Profildatei gespeichert werden.</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; of %2 in [%3] of the file &quot;%4&quot; %5. The default %6 is used instead.</source>
        <translation>Der Wert „%1“ von %2 in [%3] der Datei „%4“ %5. Stattdessen gilt die Vorgabe %6.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of a device in Windows.  Please choose another name.</source>
        <translation>„%1“ ist unter Windows der Name eines Geräts. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>The maximum bet at this table is %1. Please decrease your bet.</source>
        <translation>Der Höchsteinsatz an diesem Tisch ist %1. Bitte verringern Sie Ihren Einsatz.</translation>
    </message>
    <message>
        <source>The minimum bet at this table is %1. Please increase your bet.</source>
        <translation>Der Mindesteinsatz an diesem Tisch ist %1. Bitte erhöhen Sie Ihren Einsatz.</translation>
    </message>
    <message>
        <source>%1 The running count is %2, the true count %3 after %4 cards in %5 s.</source>
        <translation>%1 Die laufende Zählung ist %2, die echte Zählung %3, nach %4 Karten in %5 s.</translation>
    </message>
    <message>
        <source>%1 The running count is %2, the true count %3 after %4 card in %5 s.</source>
        <translation>%1 Die laufende Zählung ist %2, die echte Zählung %3, nach %4 Karte in %5 s.</translation>
    </message>
    <message>
        <source>The gambler &quot;%1&quot; in [Gamblers] of the file &quot;%2&quot; is left out: %3</source>
        <translation>Der Spieler „%1“ in [Gamblers] der Datei „%2“ wird ausgelassen: %3</translation>
    </message>
    <message>
        <source>The folder for the player&apos;s files could not be made:
&quot;%1&quot;%2</source>
        <translation>Der Ordner für die Dateien des Spielers konnte nicht angelegt werden:
„%1“%2</translation>
    </message>
    <message>
        <source>The folder for the player&apos;s files cannot be written:
&quot;%1&quot;%2</source>
        <translation>In den Ordner für die Dateien des Spielers kann nicht geschrieben werden:
„%1“%2</translation>
    </message>
    <message>
        <source>Runs: %1   Right: %2   Average: %3 s a card   Best: %4 s a card</source>
        <translation>Durchgänge: %1   Richtig: %2   Schnitt: %3 s je Karte   Bestwert: %4 s je Karte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an insurance index such as &quot;&gt;= 3&quot; or &quot;never&quot;.</source>
        <translation>„%1“ ist kein Versicherungsindex wie „&gt;= 3“ oder „never“.</translation>
    </message>
    <message>
        <source>The gambler file &quot;%1&quot; was refused at the last new game. %2</source>
        <translation>Die Spielerdatei „%1“ wurde beim letzten neuen Spiel abgelehnt. %2</translation>
    </message>
    <message>
        <source>Overflow: the amount &quot;%1&quot; is outside the range of money.</source>
        <translation>Überlauf: Der Betrag „%1“ liegt außerhalb des Geldbereichs.</translation>
    </message>
    <message>
        <source>The section name &quot;%1&quot; can&apos;t be stored in a profile file.</source>
        <translation>Der Abschnittsname „%1“ kann nicht in einer Profildatei gespeichert werden.</translation>
    </message>
    <message>
        <source>With this count, never take insurance (the count is %1).</source>
        <translation>Bei dieser Zählung nehmen Sie nie eine Versicherung (die Zählung ist %1).</translation>
    </message>
    <message>
        <source>is more than the largest amount a gambler may hold, %1</source>
        <translation>ist mehr als der größte Betrag, den ein Spieler haben darf, %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no hand against an up card such as &quot;16v10&quot;.</source>
        <translation>„%1“ nennt keine Hand gegen eine offene Karte wie „16v10“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an index play such as &quot;S &gt;= 0&quot; or &quot;never&quot;.</source>
        <translation>„%1“ ist kein Indexspiel wie „S &gt;= 0“ oder „never“.</translation>
    </message>
    <message>
        <source>A Gambler&apos;s name can&apos;t be longer than %1 characters.</source>
        <translation>Der Name eines Spielers darf nicht länger als %1 Zeichen sein.</translation>
    </message>
    <message>
        <source>%1: the value &quot;%2&quot; of %3 in [%4] of the gambler file %5 %6. %7</source>
        <translation>%1: Der Wert „%2“ von %3 in [%4] der Spielerdatei %5 %6. %7</translation>
    </message>
    <message>
        <source>Type mismatch: &quot;%1&quot; is not an amount of money; it %2</source>
        <translation>Typfehler: „%1“ ist kein Geldbetrag; er %2</translation>
    </message>
    <message>
        <source>It is not a profile file (%1) It is left as it is.</source>
        <translation>Sie ist keine Profildatei (%1). Sie bleibt unverändert.</translation>
    </message>
    <message>
        <source>The counting system file
%1
could not be loaded: %2</source>
        <translation>Die Zählsystem-Datei
%1
konnte nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>The %1 must be an amount of money, such as 1000.</source>
        <translation>%1 muss ein Geldbetrag sein, zum Beispiel 1000.</translation>
    </message>
    <message>
        <source>The basic strategy file
%1
could not be loaded: %2</source>
        <translation>Die Grundstrategie-Datei
%1
konnte nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>The dealer&apos;s up card has no blackjack value (%1)</source>
        <translation>Die offene Karte des Croupiers hat keinen Blackjack-Wert (%1)</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; can&apos;t be stored in a profile file.</source>
        <translation>Der Schlüssel „%1“ kann nicht in einer Profildatei gespeichert werden.</translation>
    </message>
    <message>
        <source>You must Split a Pair of %1 with an %2 showing. %3</source>
        <translation>Ein Paar %1 müssen Sie teilen, wenn der Croupier %2 zeigt. %3</translation>
    </message>
    <message>
        <source>The counting system could not be saved to
%1

%2</source>
        <translation>Das Zählsystem konnte nicht gespeichert werden in
%1

%2</translation>
    </message>
    <message>
        <source>You must Split a Pair of %1 with an %2 showing.</source>
        <translation>Ein Paar %1 müssen Sie teilen, wenn der Croupier %2 zeigt.</translation>
    </message>
    <message>
        <source>You must Split a Pair of %1 with a %2 showing. %3</source>
        <translation>Ein Paar %1 müssen Sie teilen, wenn der Croupier %2 zeigt. %3</translation>
    </message>
    <message>
        <source>The basic strategy could not be saved to
%1

%2</source>
        <translation>Die Grundstrategie konnte nicht gespeichert werden in
%1

%2</translation>
    </message>
    <message>
        <source>The strategy file &quot;%1&quot; could not be written: %2</source>
        <translation>Die Strategiedatei „%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>You must Split a Pair of %1 with a %2 showing.</source>
        <translation>Ein Paar %1 müssen Sie teilen, wenn der Croupier %2 zeigt.</translation>
    </message>
    <message>
        <source>%1 The running count is %2 after %3 cards in %4 s.</source>
        <translation>%1 Die laufende Zählung ist %2 nach %3 Karten in %4 s.</translation>
    </message>
    <message>
        <source>The strategy file &quot;%1&quot; could not be written.</source>
        <translation>Die Strategiedatei „%1“ konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>There is no card at position %1 of the shoe.</source>
        <translation>An Position %1 des Schlittens liegt keine Karte.</translation>
    </message>
    <message>
        <source>You must Hit a Pair of %1 with an %2 showing.</source>
        <translation>Bei einem Paar %1 müssen Sie eine Karte ziehen, wenn der Croupier %2 zeigt.</translation>
    </message>
    <message>
        <source>That play costs you about %1 % of your bet.</source>
        <translation>Dieser Zug kostet Sie etwa %1 % Ihres Einsatzes.</translation>
    </message>
    <message>
        <source>%1 The running count is %2 after %3 card in %4 s.</source>
        <translation>%1 Die laufende Zählung ist %2 nach %3 Karte in %4 s.</translation>
    </message>
    <message>
        <source>The %1 can&apos;t have more than four decimals.</source>
        <translation>%1 darf höchstens vier Nachkommastellen haben.</translation>
    </message>
    <message>
        <source>You must Hit a Pair of %1 with a %2 showing.</source>
        <translation>Bei einem Paar %1 müssen Sie eine Karte ziehen, wenn der Croupier %2 zeigt.</translation>
    </message>
    <message>
        <source>The index plays could not be saved in %1: %2</source>
        <translation>Die Indexspiele konnten nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>%1, don&apos;t take insurance (the count is %2).</source>
        <translation>%1: keine Versicherung nehmen (die Zählung ist %2).</translation>
    </message>
    <message>
        <source>The gambler file %1 could not be read: %2 %3</source>
        <translation>Die Spielerdatei %1 konnte nicht gelesen werden: %2 %3</translation>
    </message>
    <message>
        <source>The Table Minimum can&apos;t be more than %1.</source>
        <translation>Das Tischminimum darf nicht größer sein als %1.</translation>
    </message>
    <message>
        <source>The Table Maximum can&apos;t be more than %1.</source>
        <translation>Das Tischmaximum darf nicht größer sein als %1.</translation>
    </message>
    <message>
        <source>You must %1 a Pair of %2 with an %3 showing.</source>
        <translation>Bei einem Paar %2 müssen Sie %1, wenn der Croupier %3 zeigt.</translation>
    </message>
    <message>
        <source>You must hit on a %1 with an %2 showing. %3</source>
        <translation>Bei %1 müssen Sie eine Karte ziehen, wenn der Croupier %2 zeigt. %3</translation>
    </message>
    <message>
        <source>You must %1 a Pair of %2 with a %3 showing.</source>
        <translation>Bei einem Paar %2 müssen Sie %1, wenn der Croupier %3 zeigt.</translation>
    </message>
    <message>
        <source>Runs: %1   Right: %2   Average: %3 s a card</source>
        <translation>Durchgänge: %1   Richtig: %2   Schnitt: %3 s je Karte</translation>
    </message>
    <message>
        <source>You must Hit on a %1 with an %2 showing.</source>
        <translation>Bei %1 müssen Sie eine Karte ziehen, wenn der Croupier %2 zeigt.</translation>
    </message>
    <message>
        <source>You must hit on a %1 with a %2 showing. %3</source>
        <translation>Bei %1 müssen Sie eine Karte ziehen, wenn der Croupier %2 zeigt. %3</translation>
    </message>
    <message>
        <source>The strategy in use was saved as &quot;%1&quot;.</source>
        <translation>Die verwendete Strategie wurde als „%1“ gespeichert.</translation>
    </message>
    <message>
        <source>Error # %1

%2
This error occurred in %3.</source>
        <translation>Fehler Nr. %1

%2
Dieser Fehler trat in %3 auf.</translation>
    </message>
    <message>
        <source>You must Hit on a %1 with a %2 showing.</source>
        <translation>Bei %1 müssen Sie eine Karte ziehen, wenn der Croupier %2 zeigt.</translation>
    </message>
    <message>
        <source>Chip position %1 is outside the pile.</source>
        <translation>Jeton-Position %1 liegt außerhalb des Stapels.</translation>
    </message>
    <message>
        <source>is outside the allowed values %1 to %2</source>
        <translation>liegt außerhalb der erlaubten Werte %1 bis %2</translation>
    </message>
    <message>
        <source>Runs: %1   Right: %2   Best: %3 s a card</source>
        <translation>Durchgänge: %1   Richtig: %2   Bestwert: %3 s je Karte</translation>
    </message>
    <message>
        <source>The index could not be saved in %1: %2</source>
        <translation>Der Index konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The folder of %1 could not be made: %2</source>
        <translation>Der Ordner von %1 konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>%1, take insurance (the count is %2).</source>
        <translation>%1: Versicherung nehmen (die Zählung ist %2).</translation>
    </message>
    <message>
        <source>House edge with basic strategy: %1</source>
        <translation>Hausvorteil mit Grundstrategie: %1</translation>
    </message>
    <message>
        <source>[%1]: the whole section is missing</source>
        <translation>[%1]: Der ganze Abschnitt fehlt</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read: %2</source>
        <translation>Die Datei „%1“ konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>You must %1 a %2 with an %3 showing. %4</source>
        <translation>Bei %2 müssen Sie %1, wenn der Croupier %3 zeigt. %4</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>You must %1 a %2 with a %3 showing. %4</source>
        <translation>Bei %2 müssen Sie %1, wenn der Croupier %3 zeigt. %4</translation>
    </message>
    <message>
        <source>You must %1 a %2 with an %3 showing.</source>
        <translation>Bei %2 müssen Sie %1, wenn der Croupier %3 zeigt.</translation>
    </message>
    <message>
        <source>You must %1 a %2 with a %3 showing.</source>
        <translation>Bei %2 müssen Sie %1, wenn der Croupier %3 zeigt.</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>Die Datei konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>%1, %2 against %3 (the count is %4).</source>
        <translation>%1: gegen %3 %2 (die Zählung ist %4).</translation>
    </message>
    <message>
        <source>At a true count of %1 or more</source>
        <translation>Bei einer echten Zählung von %1 oder mehr</translation>
    </message>
    <message>
        <source>At a true count of %1 or less</source>
        <translation>Bei einer echten Zählung von %1 oder weniger</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, which is no play</source>
        <translation>enthält „%1“, was kein Zug ist</translation>
    </message>
    <message>
        <source>The %1 can&apos;t be more than %2.</source>
        <translation>%1 darf nicht größer sein als %2.</translation>
    </message>
    <message>
        <source>The %1 can&apos;t be negative.</source>
        <translation>%1 darf nicht negativ sein.</translation>
    </message>
    <message>
        <source>It is larger than %1 MB.</source>
        <translation>Sie ist größer als %1 MB.</translation>
    </message>
    <message>
        <source>Below a true count of %1</source>
        <translation>Unter einer echten Zählung von %1</translation>
    </message>
    <message>
        <source>Above a true count of %1</source>
        <translation>Über einer echten Zählung von %1</translation>
    </message>
    <message>
        <source>File not found: &quot;%1&quot;.</source>
        <translation>Datei nicht gefunden: „%1“.</translation>
    </message>
    <message>
        <source>At any true count, %1</source>
        <translation>Bei jeder echten Zählung: %1</translation>
    </message>
    <message>
        <source>%1: no value, %2 used</source>
        <translation>%1: kein Wert, %2 verwendet</translation>
    </message>
    <message>
        <source>Running %1 · True %2</source>
        <translation>Laufend %1 · Echt %2</translation>
    </message>
    <message>
        <source>Runs: %1   Right: %2</source>
        <translation>Durchgänge: %1   Richtig: %2</translation>
    </message>
    <message>
        <source>double down on %1</source>
        <translation>bei %1 verdoppeln</translation>
    </message>
    <message>
        <source>Double down on %1</source>
        <translation>Bei %1 verdoppeln</translation>
    </message>
    <message>
        <source>%1 ÷ %2 decks = %3 → %4</source>
        <translation>%1 ÷ %2 Decks = %3 → %4</translation>
    </message>
    <message>
        <source>is not one of %1</source>
        <translation>ist keiner der Werte %1</translation>
    </message>
    <message>
        <source>%1 ÷ %2 deck = %3 → %4</source>
        <translation>%1 ÷ %2 Deck = %3 → %4</translation>
    </message>
    <message>
        <source>Dealer shows %1</source>
        <translation>Croupier zeigt %1</translation>
    </message>
    <message>
        <source>[%1] %2: no value</source>
        <translation>[%1] %2: kein Wert</translation>
    </message>
    <message>
        <source>W %1 · L %2 · P %3</source>
        <translation>G %1 · V %2 · U %3</translation>
    </message>
    <message>
        <source>%1 % — %2 % fits</source>
        <translation>%1 % — %2 % passen</translation>
    </message>
    <message>
        <source>a pair of %1&apos;s</source>
        <translation>ein Paar %1</translation>
    </message>
    <message>
        <source>Next round: %1</source>
        <translation>Nächste Runde: %1</translation>
    </message>
    <message>
        <source>Good Luck %1.</source>
        <translation>Viel Glück, %1.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot;, %3 used</source>
        <translation>%1: „%2“, %3 verwendet</translation>
    </message>
    <message>
        <source>Welcome, %1!</source>
        <translation>Willkommen, %1!</translation>
    </message>
    <message>
        <source>surrender %1</source>
        <translation>%1 aufgeben</translation>
    </message>
    <message>
        <source>Surrender %1</source>
        <translation>%1 aufgeben</translation>
    </message>
    <message>
        <source>%1: %2 became %3</source>
        <translation>%1: %2 wurde zu %3</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>und %1 weitere.</translation>
    </message>
    <message>
        <source>stand on %1</source>
        <translation>bei %1 stehen bleiben</translation>
    </message>
    <message>
        <source>Stand on %1</source>
        <translation>Bei %1 stehen bleiben</translation>
    </message>
    <message>
        <source>Running %1</source>
        <translation>Laufend %1</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>%1 oder mehr</translation>
    </message>
    <message>
        <source>%1 or less</source>
        <translation>%1 oder weniger</translation>
    </message>
    <message>
        <source>Hand %1: %2</source>
        <translation>Hand %1: %2</translation>
    </message>
    <message>
        <source>Dealer %1</source>
        <translation>Croupier %1</translation>
    </message>
    <message>
        <source>[%1] %2: &quot;%3&quot;</source>
        <translation>[%1] %2: „%3“</translation>
    </message>
    <message>
        <source>%1 Decks</source>
        <translation>%1 Decks</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>Soft %1</source>
        <translation>weich %1</translation>
    </message>
    <message>
        <source>Hard %1</source>
        <translation>hart %1</translation>
    </message>
    <message>
        <source>soft %1</source>
        <translation>weich %1</translation>
    </message>
    <message>
        <source>hard %1</source>
        <translation>hart %1</translation>
    </message>
    <message>
        <source>You %1</source>
        <translation>Sie %1</translation>
    </message>
    <message>
        <source>hit %1</source>
        <translation>bei %1 eine Karte ziehen</translation>
    </message>
    <message>
        <source>Hit %1</source>
        <translation>Bei %1 eine Karte ziehen</translation>
    </message>
    <message>
        <source>+%1 %</source>
        <translation>+%1 %</translation>
    </message>
    <message>
        <source>−%1 %</source>
        <translation>−%1 %</translation>
    </message>
    <message>
        <source>%1&apos;s</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>a %1</source>
        <translation>eine %1</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>1 deck</source>
        <translation>1 Deck</translation>
    </message>
    <message>
        <source>a fresh shoe every round</source>
        <translation>jede Runde ein frischer Schlitten</translation>
    </message>
    <message>
        <source>dealer hits soft 17</source>
        <translation>Croupier zieht bei weich 17</translation>
    </message>
    <message>
        <source>dealer stands on soft 17</source>
        <translation>Croupier steht bei weich 17</translation>
    </message>
    <message>
        <source>double any two cards</source>
        <translation>Verdoppeln auf beliebige zwei Karten</translation>
    </message>
    <message>
        <source>double on 9 to 11</source>
        <translation>Verdoppeln bei 9 bis 11</translation>
    </message>
    <message>
        <source>double on 10 or 11</source>
        <translation>Verdoppeln bei 10 oder 11</translation>
    </message>
    <message>
        <source>soft hands too</source>
        <translation>auch weiche Hände</translation>
    </message>
    <message>
        <source>after splits</source>
        <translation>auch nach dem Teilen</translation>
    </message>
    <message>
        <source>resplit Aces</source>
        <translation>Asse erneut teilen</translation>
    </message>
    <message>
        <source>draw to split Aces</source>
        <translation>Karten auf geteilte Asse</translation>
    </message>
    <message>
        <source>late surrender</source>
        <translation>spätes Aufgeben</translation>
    </message>
    <message>
        <source>no hole card</source>
        <translation>keine verdeckte Karte</translation>
    </message>
    <message>
        <source>peek under Ace and ten</source>
        <translation>Nachsehen unter Ass und Zehn</translation>
    </message>
    <message>
        <source>peek under Ace</source>
        <translation>Nachsehen unter Ass</translation>
    </message>
    <message>
        <source>hole card face up</source>
        <translation>verdeckte Karte offen</translation>
    </message>
    <message>
        <source>six cards win</source>
        <translation>sechs Karten gewinnen</translation>
    </message>
    <message>
        <source>ties lose</source>
        <translation>Gleichstand verliert</translation>
    </message>
    <message>
        <source>the table&apos;s</source>
        <translation>die des Tisches</translation>
    </message>
    <message>
        <source>the exact strategy tables for these rules</source>
        <translation>die exakten Strategietabellen für diese Regeln</translation>
    </message>
    <message>
        <source>index plays</source>
        <translation>Indexspiele</translation>
    </message>
    <message>
        <source>insurance never</source>
        <translation>Versicherung nie</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>one unit flat</source>
        <translation>gleichbleibend eine Einheit</translation>
    </message>
    <message>
        <source>none (the win rate is not above 0)</source>
        <translation>keine (die Gewinnrate ist nicht über 0)</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Hands</source>
        <translation>Hände</translation>
    </message>
    <message>
        <source>EV (% of the initial bet)</source>
        <translation>Erwartungswert (% des Anfangseinsatzes)</translation>
    </message>
    <message>
        <source>95 % confidence interval</source>
        <translation>95-%-Konfidenzintervall</translation>
    </message>
    <message>
        <source>Win rate per 100 rounds</source>
        <translation>Gewinnrate pro 100 Runden</translation>
    </message>
    <message>
        <source>Standard deviation per round</source>
        <translation>Standardabweichung pro Runde</translation>
    </message>
    <message>
        <source>Mean bet</source>
        <translation>Mittlerer Einsatz</translation>
    </message>
    <message>
        <source>Total bet</source>
        <translation>Gesamteinsatz</translation>
    </message>
    <message>
        <source>Total won</source>
        <translation>Gesamtgewinn</translation>
    </message>
    <message>
        <source>Risk of ruin</source>
        <translation>Ruinrisiko</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Strategie</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Zählung</translation>
    </message>
    <message>
        <source>Bets</source>
        <translation>Einsätze</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Lauf</translation>
    </message>
    <message>
        <source>1 thread</source>
        <translation>1 Thread</translation>
    </message>
    <message>
        <source>Penetration &quot;%1&quot; is not the share of the shoe dealt before the shuffle, from 0 (a fresh shoe every round) to 100 %.</source>
        <translation>Ausgeteilt „%1“ ist nicht der Anteil des Schlittens, der vor dem Mischen gegeben wird, von 0 (jede Runde ein frischer Schlitten) bis 100 %.</translation>
    </message>
    <message>
        <source>Rounds &quot;%1&quot; is not a whole number from 1 to %2 (k, M and G stand for thousands, millions and billions).</source>
        <translation>Runden „%1“ ist keine ganze Zahl von 1 bis %2 (k, M und G stehen für Tausend, Millionen und Milliarden).</translation>
    </message>
    <message>
        <source>Bankroll &quot;%1&quot; is not an amount of units above 0 (such as 500 or 1000.5); leave it empty for none.</source>
        <translation>Spielkapital „%1“ ist kein Betrag an Einheiten über 0 (wie 500 oder 1000.5); lassen Sie das Feld leer für keines.</translation>
    </message>
    <message>
        <source>Insurance &quot;%1&quot; is not a true count from -100 to 100; leave it empty never to take insurance.</source>
        <translation>Versicherung „%1“ ist keine echte Zählung von -100 bis 100; lassen Sie das Feld leer, um nie eine Versicherung zu nehmen.</translation>
    </message>
    <message>
        <source>Bet spread: the units &quot;%1&quot; at true count %2 are not an amount above 0 and at most %3.</source>
        <translation>Einsatzstaffel: Die Einheiten „%1“ bei echter Zählung %2 sind kein Betrag über 0 und höchstens %3.</translation>
    </message>
    <message>
        <source>Bet spread: the true count &quot;%1&quot; is not a whole number from %2 to %3.</source>
        <translation>Einsatzstaffel: Die echte Zählung „%1“ ist keine ganze Zahl von %2 bis %3.</translation>
    </message>
    <message>
        <source>Seed &quot;%1&quot; is not a whole number from 0 to 18446744073709551615.</source>
        <translation>Startwert „%1“ ist keine ganze Zahl von 0 bis 18446744073709551615.</translation>
    </message>
    <message>
        <source>Index play &quot;%1&quot; is not one such as &quot;16v10 S &gt;= 0&quot;.</source>
        <translation>Indexspiel „%1“ ist keines wie „16v10 S &gt;= 0“.</translation>
    </message>
    <message>
        <source>Bet spread: the true count %1 is listed twice.</source>
        <translation>Einsatzstaffel: Die echte Zählung %1 steht zweimal darin.</translation>
    </message>
    <message>
        <source>Threads &quot;%1&quot; is not a whole number from 1 to %2.</source>
        <translation>Threads „%1“ ist keine ganze Zahl von 1 bis %2.</translation>
    </message>
    <message>
        <source>Decks &quot;%1&quot; is not a whole number from 1 to 8.</source>
        <translation>Decks „%1“ ist keine ganze Zahl von 1 bis 8.</translation>
    </message>
    <message>
        <source>shuffled at %1 cards left (%2 % dealt)</source>
        <translation>gemischt bei %1 restlichen Karten (%2 % gegeben)</translation>
    </message>
    <message>
        <source>split to %1 hands (identical ranks)</source>
        <translation>Teilen bis %1 Hände (nur gleicher Rang)</translation>
    </message>
    <message>
        <source>blackjack pays %1 to %2 at once</source>
        <translation>Blackjack zahlt %1 zu %2 sofort</translation>
    </message>
    <message>
        <source>insurance at %1 or more</source>
        <translation>Versicherung ab %1</translation>
    </message>
    <message>
        <source>blackjack pays %1 to %2</source>
        <translation>Blackjack zahlt %1 zu %2</translation>
    </message>
    <message>
        <source>%1 of %2 rounds (%3 %)</source>
        <translation>%1 von %2 Runden (%3 %)</translation>
    </message>
    <message>
        <source>%1 of %2 (cancelled)</source>
        <translation>%1 von %2 (abgebrochen)</translation>
    </message>
    <message>
        <source>split to %1 hands</source>
        <translation>Teilen bis %1 Hände</translation>
    </message>
    <message>
        <source>bankroll %1 units</source>
        <translation>Spielkapital %1 Einheiten</translation>
    </message>
    <message>
        <source>%1 % of %2 units</source>
        <translation>%1 % von %2 Einheiten</translation>
    </message>
    <message>
        <source>Bet spread: %1</source>
        <translation>Einsatzstaffel: %1</translation>
    </message>
    <message>
        <source>%1 M rounds/s</source>
        <translation>%1 Mio. Runden/s</translation>
    </message>
    <message>
        <source>%1 units ± %2</source>
        <translation>%1 Einheiten ± %2</translation>
    </message>
    <message>
        <source>%1 threads</source>
        <translation>%1 Threads</translation>
    </message>
    <message>
        <source>%1 % to %2 %</source>
        <translation>%1 % bis %2 %</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 rounds</source>
        <translation>%1 Runden</translation>
    </message>
    <message>
        <source>%1 decks</source>
        <translation>%1 Decks</translation>
    </message>
    <message>
        <source>units %1</source>
        <translation>Einheiten: %1</translation>
    </message>
    <message>
        <source>%1 units</source>
        <translation>%1 Einheiten</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>noch %1</translation>
    </message>
    <message>
        <source>seed %1</source>
        <translation>Startwert %1</translation>
    </message>
    <message>
        <source>%1 % ± %2</source>
        <translation>%1 % ± %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 bei %2</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>split a pair of Aces</source>
        <translation>ein Paar Asse teilen</translation>
    </message>
    <message>
        <source>Split a pair of Aces</source>
        <translation>Ein Paar Asse teilen</translation>
    </message>
    <message>
        <source>This error occurred in %1.</source>
        <translation>Dieser Fehler trat in %1 auf.</translation>
    </message>
    <message>
        <source>split a pair of %1&apos;s</source>
        <translation>ein Paar %1 teilen</translation>
    </message>
    <message>
        <source>Split a pair of %1&apos;s</source>
        <translation>Ein Paar %1 teilen</translation>
    </message>
    <message>
        <source>Error # %1</source>
        <translation>Fehler Nr. %1</translation>
    </message>
    <message>
        <source>%1 (the table&apos;s)</source>
        <translation>%1 (die des Tisches)</translation>
    </message>
    <message>
        <source>no file can be made there.</source>
        <translation>dort kann keine Datei angelegt werden.</translation>
    </message>
    <message>
        <source>the disk refused the writing (is it full?).</source>
        <translation>der Datenträger hat das Schreiben verweigert (ist er voll?).</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>file is not a database</source>
        <translation>die Datei ist keine Datenbank</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Haus</translation>
    </message>
    <message>
        <source>My Progress</source>
        <translation>Mein Fortschritt</translation>
    </message>
    <message>
        <source>How am I doing? Every round, drill answer and count check you make is kept here...</source>
        <translation>Wie schlage ich mich? Jede Runde, jede Übungsantwort und jede Zählprüfung wird hier festgehalten …</translation>
    </message>
    <message>
        <source>Is my bankroll growing?</source>
        <translation>Wächst mein Spielkapital?</translation>
    </message>
    <message>
        <source>How did each day go?</source>
        <translation>Wie lief jeder Tag?</translation>
    </message>
    <message>
        <source>Am I making fewer mistakes?</source>
        <translation>Mache ich weniger Fehler?</translation>
    </message>
    <message>
        <source>Which mistakes cost me most?</source>
        <translation>Welche Fehler kosten mich am meisten?</translation>
    </message>
    <message>
        <source>Am I getting the drills right?</source>
        <translation>Löse ich die Übungen richtig?</translation>
    </message>
    <message>
        <source>Am I answering the drills faster?</source>
        <translation>Beantworte ich die Übungen schneller?</translation>
    </message>
    <message>
        <source>Is my count right?</source>
        <translation>Stimmt meine Zählung?</translation>
    </message>
    <message>
        <source>Am I counting faster?</source>
        <translation>Zähle ich schneller?</translation>
    </message>
    <message>
        <source>History is off</source>
        <translation>Der Verlauf ist aus</translation>
    </message>
    <message>
        <source>1 round</source>
        <translation>1 Runde</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>1 drill answer</source>
        <translation>1 Übungsantwort</translation>
    </message>
    <message>
        <source>1 count check</source>
        <translation>1 Zählprüfung</translation>
    </message>
    <message>
        <source>The history file &quot;%1&quot; was written by a newer version of Tavlora BlackJack (history version %2; this version reads up to %3). It is left as it is. The game plays on without keeping a history.</source>
        <translation>Die Verlaufsdatei „%1“ wurde von einer neueren Version von Tavlora BlackJack geschrieben (Verlaufsversion %2; diese Version liest bis %3). Sie bleibt unverändert. Das Spiel geht weiter, ohne einen Verlauf zu führen.</translation>
    </message>
    <message>
        <source>Clear the whole history of %1?
Every round, drill answer and count check kept for this player is deleted; the money in the gambler&apos;s file stays.</source>
        <translation>Den ganzen Verlauf von %1 löschen?
Jede Runde, Übungsantwort und Zählprüfung dieses Spielers wird gelöscht; das Geld in der Spielerdatei bleibt.</translation>
    </message>
    <message>
        <source>The history file &quot;%1&quot; can&apos;t be written (it is read-only). It is left as it is. The game plays on without keeping a history.</source>
        <translation>In die Verlaufsdatei „%1“ kann nicht geschrieben werden (sie ist schreibgeschützt). Sie bleibt unverändert. Das Spiel geht weiter, ohne einen Verlauf zu führen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a history of Tavlora BlackJack (%2). It is left as it is. The game plays on without keeping a history.</source>
        <translation>Die Datei „%1“ ist kein Verlauf von Tavlora BlackJack (%2). Sie bleibt unverändert. Das Spiel geht weiter, ohne einen Verlauf zu führen.</translation>
    </message>
    <message>
        <source>Delete the history of %1 too?
Every round, drill answer and count check kept for this gambler is deleted.</source>
        <translation>Auch den Verlauf von %1 löschen?
Jede Runde, Übungsantwort und Zählprüfung dieses Spielers wird gelöscht.</translation>
    </message>
    <message>
        <source>The history could not be written to &quot;%1&quot; (%2). The game plays on without keeping a history.</source>
        <translation>Der Verlauf konnte nicht in „%1“ geschrieben werden (%2). Das Spiel geht weiter, ohne einen Verlauf zu führen.</translation>
    </message>
    <message>
        <source>The history could not be read from &quot;%1&quot; (%2). The game plays on without keeping a history.</source>
        <translation>Der Verlauf konnte nicht aus „%1“ gelesen werden (%2). Das Spiel geht weiter, ohne einen Verlauf zu führen.</translation>
    </message>
    <message>
        <source>The history file &quot;%1&quot; can&apos;t be opened (%2). The game plays on without keeping a history.</source>
        <translation>Die Verlaufsdatei „%1“ kann nicht geöffnet werden (%2). Das Spiel geht weiter, ohne einen Verlauf zu führen.</translation>
    </message>
    <message>
        <source>The history could not be written to &quot;%1&quot;: %2</source>
        <translation>Der Verlauf konnte nicht in „%1“ geschrieben werden: %2</translation>
    </message>
    <message>
        <source>A record was left out of the history: %1.</source>
        <translation>Ein Eintrag wurde im Verlauf ausgelassen: %1.</translation>
    </message>
    <message>
        <source>%1 (playing now)</source>
        <translation>%1 (spielt gerade)</translation>
    </message>
    <message>
        <source>%1 drill answers</source>
        <translation>%1 Übungsantworten</translation>
    </message>
    <message>
        <source>%1 count checks</source>
        <translation>%1 Zählprüfungen</translation>
    </message>
    <message>
        <source>%1 and %2 kept.</source>
        <translation>%1 und %2 festgehalten.</translation>
    </message>
    <message>
        <source>Hard %1 v %2</source>
        <translation>Hart %1 gegen %2</translation>
    </message>
    <message>
        <source>Soft %1 v %2</source>
        <translation>Weich %1 gegen %2</translation>
    </message>
    <message>
        <source>%1 kept.</source>
        <translation>%1 festgehalten.</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tagen</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 an %2</translation>
    </message>
    <message>
        <source>%1,%2 v %3</source>
        <translation>%1,%2 gegen %3</translation>
    </message>
    <message>
        <source>Ace:</source>
        <translation>Ass:</translation>
    </message>
    <message>
        <source>Two:</source>
        <translation>Zwei:</translation>
    </message>
    <message>
        <source>Three:</source>
        <translation>Drei:</translation>
    </message>
    <message>
        <source>Four:</source>
        <translation>Vier:</translation>
    </message>
    <message>
        <source>Five:</source>
        <translation>Fünf:</translation>
    </message>
    <message>
        <source>Six:</source>
        <translation>Sechs:</translation>
    </message>
    <message>
        <source>Seven:</source>
        <translation>Sieben:</translation>
    </message>
    <message>
        <source>Eight:</source>
        <translation>Acht:</translation>
    </message>
    <message>
        <source>Nine:</source>
        <translation>Neun:</translation>
    </message>
    <message>
        <source>Ten:</source>
        <translation>Zehn:</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>What are a strategy, a count and a bet spread worth? Choose them below and press Run...</source>
        <translation>Was sind eine Strategie, eine Zählung und eine Einsatzstaffel wert? Wählen Sie sie unten und drücken Sie „Starten“ …</translation>
    </message>
    <message>
        <source>The table&apos;s rules</source>
        <translation>Die Regeln des Tisches</translation>
    </message>
    <message>
        <source>The exact tables for the rules</source>
        <translation>Die exakten Tabellen für die Regeln</translation>
    </message>
    <message>
        <source>None (flat bets of one unit)</source>
        <translation>Keine (gleichbleibend eine Einheit)</translation>
    </message>
    <message>
        <source>One unit flat</source>
        <translation>Gleichbleibend eine Einheit</translation>
    </message>
    <message>
        <source>Working out the exact strategy tables for the rules...</source>
        <translation>Die exakten Strategietabellen für die Regeln werden berechnet …</translation>
    </message>
    <message>
        <source>Cancelled: the figures are those of the rounds played.</source>
        <translation>Abgebrochen: Die Zahlen sind die der gespielten Runden.</translation>
    </message>
    <message>
        <source>Bet spreads (*.TVB)</source>
        <translation>Einsatzstaffeln (*.TVB)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The spread has no bet.</source>
        <translation>Die Staffel enthält keinen Einsatz.</translation>
    </message>
    <message>
        <source>The index file &quot;%1&quot; holds &quot;%2&quot; for &quot;%3&quot; in [%4], which is not an insurance index such as &quot;&gt;= 3&quot; or &quot;never&quot;; the computed index is used.</source>
        <translation>Die Indexdatei „%1“ enthält „%2“ für „%3“ in [%4], was kein Versicherungsindex wie „&gt;= 3“ oder „never“ ist; der berechnete Index wird verwendet.</translation>
    </message>
    <message>
        <source>The index file &quot;%1&quot; holds &quot;%2&quot; for &quot;%3&quot; in [%4], which is not an insurance index such as &quot;&gt;= 3&quot;; the index plays are worked out again.</source>
        <translation>Die Indexdatei „%1“ enthält „%2“ für „%3“ in [%4], was kein Versicherungsindex wie „&gt;= 3“ ist; die Indexspiele werden neu berechnet.</translation>
    </message>
    <message>
        <source>The index file &quot;%1&quot; holds &quot;%2&quot; for &quot;%3&quot; in [%4], which is not an index play such as &quot;S &gt;= 0&quot; or &quot;never&quot;; the computed index is used.</source>
        <translation>Die Indexdatei „%1“ enthält „%2“ für „%3“ in [%4], was kein Indexspiel wie „S &gt;= 0“ oder „never“ ist; der berechnete Index wird verwendet.</translation>
    </message>
    <message>
        <source>The index file &quot;%1&quot; holds &quot;%2&quot; for &quot;%3&quot; in [%4], which is not a number for each of its plays; the index plays are worked out again.</source>
        <translation>Die Indexdatei „%1“ enthält „%2“ für „%3“ in [%4], was nicht für jedes seiner Spiele eine Zahl ist; die Indexspiele werden neu berechnet.</translation>
    </message>
    <message>
        <source>The index file &quot;%1&quot; holds &quot;%2&quot; for &quot;%3&quot; in [%4], which is not an index play such as &quot;S &gt;= 0&quot;; the index plays are worked out again.</source>
        <translation>Die Indexdatei „%1“ enthält „%2“ für „%3“ in [%4], was kein Indexspiel wie „S &gt;= 0“ ist; die Indexspiele werden neu berechnet.</translation>
    </message>
    <message>
        <source>The index file &quot;%1&quot; holds &quot;%2&quot; for &quot;%3&quot; in [%4], which names no hand against an up card such as &quot;16v10&quot;; it is left out.</source>
        <translation>Die Indexdatei „%1“ enthält „%2“ für „%3“ in [%4], was keine Hand gegen eine offene Karte wie „16v10“ nennt; es wird ausgelassen.</translation>
    </message>
    <message>
        <source>The bet spread file &quot;%1&quot;, section [%2], key &quot;%3&quot;: the key is not a true count (a whole number such as -1, 0 or 5).</source>
        <translation>Die Einsatzstaffel-Datei „%1“, Abschnitt [%2], Schlüssel „%3“: Der Schlüssel ist keine echte Zählung (eine ganze Zahl wie -1, 0 oder 5).</translation>
    </message>
    <message>
        <source>The bet spread file &quot;%1&quot;, section [%2], key &quot;%3&quot;: the bet &quot;%4&quot; is not an amount of units (such as 1, 2 or 2.5).</source>
        <translation>Die Einsatzstaffel-Datei „%1“, Abschnitt [%2], Schlüssel „%3“: Der Einsatz „%4“ ist kein Betrag an Einheiten (wie 1, 2 oder 2.5).</translation>
    </message>
    <message>
        <source>The index file &quot;%1&quot; could not be read (%2); the index plays were worked out and are not saved in it.</source>
        <translation>Die Indexdatei „%1“ konnte nicht gelesen werden (%2); die Indexspiele wurden berechnet, aber nicht in ihr gespeichert.</translation>
    </message>
    <message>
        <source>The index file &quot;%1&quot; holds no gain for &quot;%2&quot; in [%3]; the index plays are worked out again.</source>
        <translation>Die Indexdatei „%1“ enthält keinen Gewinn für „%2“ in [%3]; die Indexspiele werden neu berechnet.</translation>
    </message>
    <message>
        <source>The index file &quot;%1&quot; holds no &quot;%2&quot; in [%3]; the index plays are worked out again.</source>
        <translation>Die Indexdatei „%1“ enthält kein „%2“ in [%3]; die Indexspiele werden neu berechnet.</translation>
    </message>
    <message>
        <source>The bet spread file &quot;%1&quot; holds no bets: it has no section [%2] with a key.</source>
        <translation>Die Einsatzstaffel-Datei „%1“ enthält keine Einsätze: Sie hat keinen Abschnitt [%2] mit einem Schlüssel.</translation>
    </message>
    <message>
        <source>The bet %1 at true count %2 is not above 0 and at most %3 units.</source>
        <translation>Der Einsatz %1 bei echter Zählung %2 ist nicht über 0 und höchstens %3 Einheiten.</translation>
    </message>
    <message>
        <source>The true counts are not listed once each, rising (%1).</source>
        <translation>Die echten Zählungen stehen nicht jede einmal und aufsteigend darin (%1).</translation>
    </message>
    <message>
        <source>The bet spread file &quot;%1&quot; could not be read: %2</source>
        <translation>Die Einsatzstaffel-Datei „%1“ konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The bet spread file &quot;%1&quot; was not found.</source>
        <translation>Die Einsatzstaffel-Datei „%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The true count %1 is outside %2 to %3.</source>
        <translation>Die echte Zählung %1 liegt außerhalb von %2 bis %3.</translation>
    </message>
    <message>
        <source>The bet spread file &quot;%1&quot;: %2</source>
        <translation>Die Einsatzstaffel-Datei „%1“: %2</translation>
    </message>
    <message>
        <source>Rounds asked</source>
        <translation>Verlangte Runden</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>Die Datei „%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>index plays %1</source>
        <translation>Indexspiele %1</translation>
    </message>
    <message>
        <source>%1 (%2 %)</source>
        <translation>%1 (%2 %)</translation>
    </message>
</context>
</TS>
