<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Charts</name>
    <message>
        <source>Charts cannot be shown</source>
        <translation>Diagramme können nicht angezeigt werden</translation>
    </message>
    <message>
        <source>Charts cannot be shown (%1).</source>
        <translation>Diagramme können nicht angezeigt werden (%1).</translation>
    </message>
</context>
<context>
    <name>IndexPlaysKeeper</name>
    <message>
        <source>The index file &quot;%1&quot; could not be read (%2); the index plays were worked out and are not saved in it.</source>
        <translation>Die Indexdatei „%1“ konnte nicht gelesen werden (%2); die Indexspiele wurden berechnet, aber nicht in ihr gespeichert.</translation>
    </message>
    <message>
        <source>The index file &quot;%1&quot; could not be read (%2).</source>
        <translation>Die Indexdatei „%1“ konnte nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
</context>
<context>
    <name>ProgressCharts</name>
    <message>
        <source>Ordered</source>
        <translation>Der Reihe nach</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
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
        <source>MMM d</source>
        <translation>d. MMM</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Lowest to highest</source>
        <translation>Tiefst- bis Höchststand</translation>
    </message>
    <message>
        <source>Bankroll</source>
        <translation>Spielkapital</translation>
    </message>
    <message>
        <source>Rounds played</source>
        <translation>Gespielte Runden</translation>
    </message>
    <message>
        <source>Bankroll at the end of the day</source>
        <translation>Spielkapital am Ende des Tages</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>The last %1 days played</source>
        <translation>Die letzten %1 Spieltage</translation>
    </message>
    <message>
        <source>Won or lost</source>
        <translation>Gewonnen oder verloren</translation>
    </message>
    <message>
        <source>Cost of mistakes per 100 rounds</source>
        <translation>Kosten der Fehler je 100 Runden</translation>
    </message>
    <message>
        <source>Cost per 100 rounds</source>
        <translation>Kosten je 100 Runden</translation>
    </message>
    <message>
        <source>Total cost</source>
        <translation>Kosten insgesamt</translation>
    </message>
    <message>
        <source>%1 (%2×)</source>
        <translation>%1 (%2×)</translation>
    </message>
    <message>
        <source>Right answers (%)</source>
        <translation>Richtige Antworten (%)</translation>
    </message>
    <message>
        <source>Seconds per answer</source>
        <translation>Sekunden je Antwort</translation>
    </message>
    <message>
        <source>Right counts (%)</source>
        <translation>Richtige Zählungen (%)</translation>
    </message>
    <message>
        <source>Seconds per card</source>
        <translation>Sekunden je Karte</translation>
    </message>
    <message>
        <source>Seconds per card (right counts)</source>
        <translation>Sekunden je Karte (richtige Zählungen)</translation>
    </message>
</context>
<context>
    <name>SimCharts</name>
    <message>
        <source>What is each true count worth?</source>
        <translation>Was ist jede echte Zählung wert?</translation>
    </message>
    <message>
        <source>Share of rounds (%)</source>
        <translation>Anteil der Runden (%)</translation>
    </message>
    <message>
        <source>EV, this run (% of the bet)</source>
        <translation>EV, dieser Lauf (% des Einsatzes)</translation>
    </message>
    <message>
        <source>EV, previous run</source>
        <translation>EV, voriger Lauf</translation>
    </message>
    <message>
        <source>True count</source>
        <translation>Echte Zählung</translation>
    </message>
    <message>
        <source>EV (% of the bet)</source>
        <translation>EV (% des Einsatzes)</translation>
    </message>
    <message>
        <source>Where could my bankroll go?</source>
        <translation>Wohin kann sich mein Spielkapital entwickeln?</translation>
    </message>
    <message>
        <source>5 % to 95 % of players</source>
        <translation>5&#xa0;% bis 95&#xa0;% der Spieler</translation>
    </message>
    <message>
        <source>Sample players</source>
        <translation>Beispielspieler</translation>
    </message>
    <message>
        <source>5 %</source>
        <translation>5&#xa0;%</translation>
    </message>
    <message>
        <source>95 %</source>
        <translation>95&#xa0;%</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Rounds played</source>
        <translation>Gespielte Runden</translation>
    </message>
    <message>
        <source>Bankroll (units)</source>
        <translation>Spielkapital (Einheiten)</translation>
    </message>
    <message>
        <source>Won (units)</source>
        <translation>Gewonnen (Einheiten)</translation>
    </message>
    <message>
        <source>all of them</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>the first %1</source>
        <translation>die ersten %1</translation>
    </message>
    <message>
        <source>%1 of %2 players, each playing %3 rounds of the run from %4 units; the mean is over all of them, the 5 % and 95 % lines over %5.</source>
        <translation>%1 von %2 Spielern, jeder spielt %3 Runden des Laufs ab %4 Einheiten; der Mittelwert gilt für alle, die 5-%- und 95-%-Linien für %5.</translation>
    </message>
    <message>
        <source>%1 of %2 players, each playing %3 rounds of the run; the mean is over all of them, the 5 % and 95 % lines over %4.</source>
        <translation>%1 von %2 Spielern, jeder spielt %3 Runden des Laufs; der Mittelwert gilt für alle, die 5-%- und 95-%-Linien für %4.</translation>
    </message>
</context>
<context>
    <name>TrainingNumbers</name>
    <message>
        <source>%1%</source>
        <extracomment>A percentage; German writes a (non-breaking) space before the sign.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>frmBasicStrategy</name>
    <message>
        <source>Basic Strategy</source>
        <translation>Grundstrategie</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Hart</translation>
    </message>
    <message>
        <source>&amp;Soft</source>
        <translation>&amp;Weich</translation>
    </message>
    <message>
        <source>&amp;Pairs</source>
        <translation>&amp;Paare</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Verwenden</translation>
    </message>
    <message>
        <source>S&amp;top Using</source>
        <translation>&amp;Nicht verwenden</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Dealer&apos;s Up Card</source>
        <translation>Offene Karte des Croupiers</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
</context>
<context>
    <name>frmCountingSystems</name>
    <message>
        <source>System:</source>
        <translation>System:</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Verwenden</translation>
    </message>
    <message>
        <source>S&amp;top Using</source>
        <translation>&amp;Nicht verwenden</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>frmDrills</name>
    <message>
        <source>Ordered</source>
        <translation>Der Reihe nach</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>All hands</source>
        <translation>Alle Hände</translation>
    </message>
    <message>
        <source>My weak spots</source>
        <translation>Meine Schwachstellen</translation>
    </message>
    <message>
        <source>Index plays</source>
        <translation>Indexspiele</translation>
    </message>
    <message>
        <source>Strategy Drills</source>
        <translation>Strategieübungen</translation>
    </message>
    <message>
        <source>Start &amp;Again</source>
        <translation>Noch &amp;einmal</translation>
    </message>
    <message>
        <source>Drill &amp;My Mistakes</source>
        <translation>&amp;Meine Fehler üben</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Practice your currently selected Basic Strategy...Select &quot;Random&quot; or &quot;Ordered&quot; and then begin...</source>
        <translation>Üben Sie Ihre gewählte Grundstrategie... Wählen Sie „Zufällig“ oder „Der Reihe nach“ und beginnen Sie...</translation>
    </message>
    <message>
        <source>Your Hand</source>
        <translation>Ihre Hand</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>Croupier</translation>
    </message>
    <message>
        <source>Current Strategy:</source>
        <translation>Aktuelle Strategie:</translation>
    </message>
    <message>
        <source>Hands Played:</source>
        <translation>Gespielte Hände:</translation>
    </message>
    <message>
        <source>Hits:</source>
        <translation>Karte:</translation>
    </message>
    <message>
        <source>Stand:</source>
        <translation>Stehen:</translation>
    </message>
    <message>
        <source>Double:</source>
        <translation>Verdoppeln:</translation>
    </message>
    <message>
        <source>Split:</source>
        <translation>Teilen:</translation>
    </message>
    <message>
        <source>Surrender:</source>
        <translation>Aufgeben:</translation>
    </message>
    <message>
        <source>Accuracy:</source>
        <translation>Trefferquote:</translation>
    </message>
    <message>
        <source>&amp;Ordered</source>
        <translation>Der &amp;Reihe nach</translation>
    </message>
    <message>
        <source>R&amp;andom</source>
        <translation>&amp;Zufällig</translation>
    </message>
    <message>
        <source>All ha&amp;nds</source>
        <translation>A&amp;lle Hände</translation>
    </message>
    <message>
        <source>My &amp;weak spots</source>
        <translation>Meine Sch&amp;wachstellen</translation>
    </message>
    <message>
        <source>Inde&amp;x plays</source>
        <translation>Inde&amp;xspiele</translation>
    </message>
    <message>
        <source>A hand you miss comes back as the %1th hand after it, until you answer it right at once. Hands missed in earlier drills weigh 1 + %2 a miss (at most %3) against 1 for each other hand of %4; every 5th hand is drawn at random.</source>
        <translation>Eine verfehlte Hand kommt als %1. Hand danach wieder, bis Sie sie auf Anhieb richtig beantworten. Hände, die in früheren Übungen verfehlt wurden, wiegen 1 + %2 je Fehler (höchstens %3) gegen 1 für jede andere der %4 Hände; jede 5. Hand wird zufällig gezogen.</translation>
    </message>
    <message>
        <source>&amp;Hit</source>
        <translation>&amp;Karte</translation>
    </message>
    <message>
        <source>S&amp;tand</source>
        <translation>&amp;Stehen</translation>
    </message>
    <message>
        <source>&amp;Double</source>
        <translation>&amp;Verdoppeln</translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation>&amp;Teilen</translation>
    </message>
    <message>
        <source>Su&amp;rrender</source>
        <translation>&amp;Aufgeben</translation>
    </message>
    <message>
        <source>H&amp;int (F2)</source>
        <translation>Ti&amp;pp (F2)</translation>
    </message>
    <message>
        <source>The right play for this hand; the hand then no longer counts as right at the first answer</source>
        <translation>Der richtige Spielzug für diese Hand; die Hand zählt dann nicht mehr als auf Anhieb richtig</translation>
    </message>
    <message>
        <source>D&amp;eal</source>
        <translation>&amp;Geben</translation>
    </message>
    <message>
        <source>&quot;%1&quot; starts a new drill: the matrix, the hands played and the accuracy of this one are cleared.

Change to &quot;%1&quot;?</source>
        <translation>„%1“ beginnt eine neue Übung: die Tabelle, die gespielten Hände und die Trefferquote dieser Übung werden gelöscht.

Zu „%1“ wechseln?</translation>
    </message>
    <message>
        <source>A hand, the up card and a true count: play it by the index plays of your count</source>
        <translation>Eine Hand, die offene Karte und eine echte Zählung: Spielen Sie sie nach den Indexspielen Ihres Zählsystems</translation>
    </message>
    <message>
        <source>You have played every hand of this drill.

Hands played: %1
Wrong answers: %2
Accuracy: %3

%4</source>
        <translation>Sie haben jede Hand dieser Übung gespielt.

Gespielte Hände: %1
Falsche Antworten: %2
Trefferquote: %3

%4</translation>
    </message>
    <message>
        <source>Every hand was answered right the first time.</source>
        <translation>Jede Hand wurde auf Anhieb richtig beantwortet.</translation>
    </message>
    <message numerus="yes">
        <source>%n hand(s) were answered wrong at least once.</source>
        <translation>
            <numerusform>%n Hand wurde mindestens einmal falsch beantwortet.</numerusform>
            <numerusform>%n Hände wurden mindestens einmal falsch beantwortet.</numerusform>
        </translation>
    </message>
    <message>
        <source>True count: %1</source>
        <translation>Echte Zählung: %1</translation>
    </message>
</context>
<context>
    <name>frmFlashCards</name>
    <message>
        <source>Flip </source>
        <translation>Umdrehen </translation>
    </message>
    <message>
        <source>Flip &amp;%1</source>
        <translation>&amp;%1 umdrehen</translation>
    </message>
    <message>
        <source>%1 Sec</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Running Count:</source>
        <translation>Laufende Zählung:</translation>
    </message>
    <message>
        <source>True Count:</source>
        <translation>Echte Zählung:</translation>
    </message>
    <message>
        <source>System:</source>
        <translation>System:</translation>
    </message>
    <message>
        <source>Decks:</source>
        <translation>Decks:</translation>
    </message>
    <message>
        <source>Cards Left...</source>
        <translation>Restliche Karten...</translation>
    </message>
    <message>
        <source>&amp;Flip</source>
        <translation>&amp;Umdrehen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Rest of the shoe</source>
        <translation>Rest des Schlittens</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 Karten</translation>
    </message>
    <message>
        <source>Ask the &amp;true count too</source>
        <translation>Auch die &amp;echte Zählung abfragen</translation>
    </message>
    <message>
        <source>Chec&amp;k My Count</source>
        <translation>Zählung prü&amp;fen</translation>
    </message>
    <message>
        <source>Running count:</source>
        <translation>Laufende Zählung:</translation>
    </message>
    <message>
        <source>True count:</source>
        <translation>Echte Zählung:</translation>
    </message>
    <message>
        <source>&amp;Answer</source>
        <translation>A&amp;ntworten</translation>
    </message>
    <message>
        <source>Run:</source>
        <translation>Durchgang:</translation>
    </message>
    <message>
        <source>The run is over: enter the running count and the true count, then press Enter.</source>
        <translation>Der Durchgang ist vorbei: Geben Sie die laufende und die echte Zählung ein und drücken Sie dann die Eingabetaste.</translation>
    </message>
    <message>
        <source>The run is over: enter the running count, then press Enter.</source>
        <translation>Der Durchgang ist vorbei: Geben Sie die laufende Zählung ein und drücken Sie dann die Eingabetaste.</translation>
    </message>
    <message>
        <source>Flip the cards and keep the count; the count is asked at the end of the run.</source>
        <translation>Drehen Sie die Karten um und zählen Sie mit; die Zählung wird am Ende des Durchgangs abgefragt.</translation>
    </message>
    <message>
        <source>Stop Chec&amp;king</source>
        <translation>Prü&amp;fung beenden</translation>
    </message>
</context>
<context>
    <name>frmIndexPlays</name>
    <message>
        <source>always</source>
        <translation>immer</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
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
        <source>Index Plays</source>
        <translation>Indexspiele</translation>
    </message>
    <message>
        <source>Save Index Plays</source>
        <translation>Indexspiele speichern</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Hand</translation>
    </message>
    <message>
        <source>Up Card</source>
        <translation>Offene Karte</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielzug</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Gain per 100 Rounds</source>
        <translation>Gewinn je 100 Runden</translation>
    </message>
    <message>
        <source>Yours</source>
        <translation>Eigener</translation>
    </message>
    <message>
        <source>Double-click an index to type your own: a true count such as 3 or -1, &quot;%1&quot; or &quot;%2&quot;; empty goes back to the computed one</source>
        <translation>Doppelklicken Sie auf einen Index, um Ihren eigenen einzugeben: eine echte Zählung wie 3 oder -1, „%1“ oder „%2“; leer gilt wieder der berechnete</translation>
    </message>
    <message>
        <source>&amp;Recompute</source>
        <translation>&amp;Neu berechnen</translation>
    </message>
    <message>
        <source>Work the index plays out again; your own indices stay</source>
        <translation>Die Indexspiele neu berechnen; Ihre eigenen Indizes bleiben</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Save as &amp;CSV...</source>
        <translation>Als &amp;CSV speichern...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>(basic play)</source>
        <translation>(Grundstrategie)</translation>
    </message>
    <message>
        <source>yours</source>
        <translation>eigener</translation>
    </message>
    <message>
        <source>No counting system is in use: put one into use in Counting Systems to see its index plays.</source>
        <translation>Es wird kein Zählsystem verwendet: Nehmen Sie unter „Zählsysteme“ eines in Gebrauch, um seine Indexspiele zu sehen.</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>%1, 1 deck: %2.</source>
        <translation>%1, 1 Deck: %2.</translation>
    </message>
    <message>
        <source>%1, %2 decks: %3.</source>
        <translation>%1, %2 Decks: %3.</translation>
    </message>
    <message>
        <source>The index plays are being worked out...</source>
        <translation>Die Indexspiele werden berechnet...</translation>
    </message>
    <message>
        <source>The chart could not be saved in &quot;%1&quot;: %2</source>
        <translation>Die Tabelle konnte nicht in „%1“ gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Printing is not possible (%1).</source>
        <translation>Drucken ist nicht möglich (%1).</translation>
    </message>
</context>
<context>
    <name>frmProgress</name>
    <message>
        <source>house money</source>
        <translation>das Geld des Hauses</translation>
    </message>
    <message>
        <source>&amp;Player:</source>
        <translation>&amp;Spieler:</translation>
    </message>
    <message>
        <source>Over &amp;rounds</source>
        <translation>Nach &amp;Runden</translation>
    </message>
    <message>
        <source>Over &amp;days</source>
        <translation>Nach &amp;Tagen</translation>
    </message>
    <message>
        <source>&amp;Bankroll</source>
        <translation>Spiel&amp;kapital</translation>
    </message>
    <message>
        <source>D&amp;ays</source>
        <translation>T&amp;age</translation>
    </message>
    <message>
        <source>&amp;Mistakes</source>
        <translation>&amp;Fehler</translation>
    </message>
    <message>
        <source>D&amp;rills</source>
        <translation>&amp;Übungen</translation>
    </message>
    <message>
        <source>Count c&amp;hecks</source>
        <translation>&amp;Zählproben</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV &amp;exportieren...</translation>
    </message>
    <message>
        <source>C&amp;lear history...</source>
        <translation>Verlauf &amp;löschen...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Export the history</source>
        <translation>Den Verlauf exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Wird gelesen...</translation>
    </message>
    <message>
        <source>No rounds at the table are kept for %1 yet.</source>
        <translation>Für %1 sind noch keine Runden am Tisch gespeichert.</translation>
    </message>
    <message>
        <source>No play of %1 at the table was judged wrong: nothing cost money.</source>
        <translation>Kein Spielzug von %1 am Tisch wurde als falsch gewertet: Nichts hat Geld gekostet.</translation>
    </message>
    <message>
        <source>No drill answers are kept for %1 yet: Training ▸ Strategy Drills puts them here.</source>
        <translation>Für %1 sind noch keine Übungsantworten gespeichert: Training ▸ Strategieübungen legt sie hier ab.</translation>
    </message>
    <message>
        <source>No count checks are kept for %1 yet: the flash cards (Training ▸ Card Counting) put them here.</source>
        <translation>Für %1 sind noch keine Zählproben gespeichert: Die Lernkarten (Training ▸ Kartenzählen) legen sie hier ab.</translation>
    </message>
    <message>
        <source>No count of %1 was right yet, so there is no speed to show.</source>
        <translation>Noch keine Zählung von %1 war richtig, daher gibt es keine Geschwindigkeit zu zeigen.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;The game plays on without it; nothing is kept until the history can be opened again.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;Das Spiel läuft ohne ihn weiter; bis der Verlauf wieder geöffnet werden kann, wird nichts gespeichert.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Reading the history of %1...</source>
        <translation>Der Verlauf von %1 wird gelesen...</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Nothing is kept for %1 yet.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Play a few rounds at the table, answer a strategy drill or check your count with the flash cards, and come back: your bankroll, your days, the mistakes that cost you most and how your drills and counting improve will show here.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Für %1 ist noch nichts gespeichert.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Spielen Sie ein paar Runden am Tisch, beantworten Sie eine Strategieübung oder prüfen Sie Ihre Zählung mit den Lernkarten, und kommen Sie zurück: Ihr Spielkapital, Ihre Tage, die Fehler, die Sie am meisten gekostet haben, und wie sich Ihre Übungen und Ihr Zählen verbessern, erscheinen hier.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>%1 history.csv</source>
        <translation>Verlauf %1.csv</translation>
    </message>
    <message>
        <source>Writing %1...</source>
        <translation>%1 wird geschrieben...</translation>
    </message>
    <message>
        <source>Clearing...</source>
        <translation>Wird gelöscht...</translation>
    </message>
    <message>
        <source>The history of %1 was cleared.</source>
        <translation>Der Verlauf von %1 wurde gelöscht.</translation>
    </message>
    <message>
        <source>The history was written to the file.</source>
        <translation>Der Verlauf wurde in die Datei geschrieben.</translation>
    </message>
</context>
<context>
    <name>frmSimulation</name>
    <message>
        <source>Rules from a settings file</source>
        <translation>Regeln aus einer Einstellungsdatei</translation>
    </message>
    <message>
        <source>Basic strategy</source>
        <translation>Grundstrategie</translation>
    </message>
    <message>
        <source>Counting system</source>
        <translation>Zählsystem</translation>
    </message>
    <message>
        <source>Load a bet spread</source>
        <translation>Eine Einsatzstaffel laden</translation>
    </message>
    <message>
        <source>Settings files (*.DAT *.dat);;All files (*)</source>
        <translation>Einstellungsdateien (*.DAT *.dat);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Basic strategies (*.TVR *.tvr)</source>
        <translation>Grundstrategien (*.TVR *.tvr)</translation>
    </message>
    <message>
        <source>Counting systems (*.TVK *.tvk)</source>
        <translation>Zählsysteme (*.TVK *.tvk)</translation>
    </message>
    <message>
        <source>Bet spreads (*.TVB *.tvb)</source>
        <translation>Einsatzstaffeln (*.TVB *.tvb)</translation>
    </message>
    <message>
        <source>Save the results</source>
        <translation>Die Ergebnisse speichern</translation>
    </message>
    <message>
        <source>Save the bet spread</source>
        <translation>Die Einsatzstaffel speichern</translation>
    </message>
    <message>
        <source>Set-up</source>
        <translation>Aufbau</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Eine Datei wählen</translation>
    </message>
    <message>
        <source>Rules:</source>
        <translation>Regeln:</translation>
    </message>
    <message>
        <source>Play the table&apos;s rules</source>
        <translation>Nach den Regeln des Tisches spielen</translation>
    </message>
    <message>
        <source>Strategy:</source>
        <translation>Strategie:</translation>
    </message>
    <message>
        <source>Play the exact tables for the rules</source>
        <translation>Nach den exakten Tabellen für die Regeln spielen</translation>
    </message>
    <message>
        <source>Counting:</source>
        <translation>Zählen:</translation>
    </message>
    <message>
        <source>Play without a count</source>
        <translation>Ohne Zählung spielen</translation>
    </message>
    <message>
        <source>Index plays:</source>
        <translation>Indexspiele:</translation>
    </message>
    <message>
        <source>none; such as 16v10 S &gt;= 0; 15v10 S &gt;= 4</source>
        <translation>keine; etwa 16v10 S &gt;= 0; 15v10 S &gt;= 4</translation>
    </message>
    <message>
        <source>Insurance at:</source>
        <translation>Versicherung ab:</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>Take insurance at this true count or more</source>
        <translation>Versicherung ab dieser echten Zählung nehmen</translation>
    </message>
    <message>
        <source>true count or more</source>
        <translation>echter Zählung</translation>
    </message>
    <message>
        <source>Bet spread, units by true count:</source>
        <translation>Einsatzstaffel, Einheiten je echter Zählung:</translation>
    </message>
    <message>
        <source>From true count</source>
        <translation>Ab echter Zählung</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Laden...</translation>
    </message>
    <message>
        <source>Sa&amp;ve...</source>
        <translation>Spe&amp;ichern...</translation>
    </message>
    <message>
        <source>Decks:</source>
        <translation>Decks:</translation>
    </message>
    <message>
        <source>Dealt (%):</source>
        <translation>Ausgeteilt (%):</translation>
    </message>
    <message>
        <source>The share of the shoe dealt before the shuffle; 0 for a fresh shoe every round</source>
        <translation>Der Anteil des Schlittens, der vor dem Mischen ausgeteilt wird; 0 für einen frischen Schlitten in jeder Runde</translation>
    </message>
    <message>
        <source>Rounds:</source>
        <translation>Runden:</translation>
    </message>
    <message>
        <source>Threads:</source>
        <translation>Threads:</translation>
    </message>
    <message>
        <source>k, M and G stand for thousands, millions and billions: 10M</source>
        <translation>k, M und G stehen für Tausend, Millionen und Milliarden: 10M</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Startwert:</translation>
    </message>
    <message>
        <source>Bankroll:</source>
        <translation>Spielkapital:</translation>
    </message>
    <message>
        <source>Units, for the risk of ruin and the paths; empty for none</source>
        <translation>Einheiten, für das Ruinrisiko und die Verläufe; leer für keines</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keines</translation>
    </message>
    <message>
        <source>Amounts are in units: one unit is the flat bet, or the unit of the spread. Each run starts from the seed, so the same choices give the same figures.</source>
        <translation>Beträge sind in Einheiten: Eine Einheit ist der feste Einsatz oder die Einheit der Staffel. Jeder Lauf beginnt beim Startwert, daher ergeben dieselben Angaben dieselben Zahlen.</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Stop the run now and keep the rounds played</source>
        <translation>Den Lauf jetzt anhalten und die gespielten Runden behalten</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Kennzahl</translation>
    </message>
    <message>
        <source>This run</source>
        <translation>Dieser Lauf</translation>
    </message>
    <message>
        <source>Previous run</source>
        <translation>Voriger Lauf</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>&amp;Kennzahlen</translation>
    </message>
    <message>
        <source>EV by &amp;true count</source>
        <translation>EV je echter &amp;Zählung</translation>
    </message>
    <message>
        <source>&amp;Bankroll paths</source>
        <translation>Kapital&amp;verläufe</translation>
    </message>
    <message>
        <source>Save C&amp;SV...</source>
        <translation>CSV s&amp;peichern...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>The bet spread has no row to save: add a true count and its units.</source>
        <translation>Die Einsatzstaffel hat keine Zeile zum Speichern: Fügen Sie eine echte Zählung und ihre Einheiten hinzu.</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Wird gestartet...</translation>
    </message>
    <message>
        <source>The run failed.</source>
        <translation>Der Lauf ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>%1 rounds in %2 (%3 M rounds/s)</source>
        <translation>%1 Runden in %2 (%3 Mio. Runden/s)</translation>
    </message>
    <message>
        <source>%1 rounds in %2</source>
        <translation>%1 Runden in %2</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <source>Done: %1.</source>
        <translation>Fertig: %1.</translation>
    </message>
    <message>
        <source>Choose the set-up on the left and press Run.</source>
        <translation>Wählen Sie links den Aufbau und drücken Sie „Starten“.</translation>
    </message>
    <message>
        <source>The EV at each true count shows here after a run with a counting system.</source>
        <translation>Der EV bei jeder echten Zählung erscheint hier nach einem Lauf mit einem Zählsystem.</translation>
    </message>
    <message>
        <source>This run kept no count: choose a counting system to see what each true count is worth.</source>
        <translation>Dieser Lauf hat nicht gezählt: Wählen Sie ein Zählsystem, um zu sehen, was jede echte Zählung wert ist.</translation>
    </message>
    <message>
        <source>Twenty players&apos; bankrolls over the run show here after a run.</source>
        <translation>Das Spielkapital von zwanzig Spielern über den Lauf erscheint hier nach einem Lauf.</translation>
    </message>
    <message>
        <source>The run was too short for the bankroll paths: each player plays at least %1 rounds.</source>
        <translation>Der Lauf war zu kurz für die Kapitalverläufe: Jeder Spieler spielt mindestens %1 Runden.</translation>
    </message>
</context>
</TS>
