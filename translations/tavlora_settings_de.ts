<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>frmGameOptions</name>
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
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>150 %</source>
        <translation>150 %</translation>
    </message>
    <message>
        <source>200 %</source>
        <translation>200 %</translation>
    </message>
    <message>
        <source>Largest that fits</source>
        <translation>Größtmöglich</translation>
    </message>
    <message>
        <source>After a round:</source>
        <translation>Nach der Runde:</translation>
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
        <translation>Berge</translation>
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
        <source>%1 (%2 %)</source>
        <translation>%1 (%2 %)</translation>
    </message>
    <message>
        <source>%1 — %2 % fits</source>
        <translation>%1 — %2 % passt</translation>
    </message>
    <message>
        <source>With a counting system in use, plays are checked by the index plays at the true count</source>
        <translation>Mit einem Zählsystem in Gebrauch werden Spielzüge nach den Indexspielen bei der echten Zählung geprüft</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
</context>
<context>
    <name>frmHouseRules</name>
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
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Co&amp;mmon Rules</source>
        <translation>&amp;Übliche Regeln</translation>
    </message>
    <message>
        <source>The rules of a common shoe game: double down on any two cards, on soft hands and after splitting, up to four hands, the dealer peeks under an Ace and a ten, no surrender, a blackjack paid at once.</source>
        <translation>Die Regeln eines üblichen Spiels aus dem Schlitten: Verdoppeln auf zwei beliebige Karten, auf weiche Hände und nach dem Teilen, bis zu vier Hände, der Croupier schaut unter einem Ass und einer Zehn nach, kein Aufgeben, ein Blackjack wird sofort ausgezahlt.</translation>
    </message>
    <message>
        <source>House edge with the hole card seen and used: %1</source>
        <translation>Hausvorteil, verdeckte Karte genutzt: %1</translation>
    </message>
    <message>
        <source>House edge with it flipped: %1 %</source>
        <translation>Hausvorteil mit umgekehrter Wahl: %1 %</translation>
    </message>
    <message>
        <source>House edge with it chosen: %1 %</source>
        <translation>Hausvorteil mit dieser Wahl: %1 %</translation>
    </message>
    <message>
        <source>House edge with basic strategy: %1</source>
        <translation>Hausvorteil mit Grundstrategie: %1</translation>
    </message>
    <message>
        <source>House edge with basic strategy: %1 %</source>
        <translation>Hausvorteil mit Grundstrategie: %1 %</translation>
    </message>
</context>
</TS>
