<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>HelpWindow</name>
    <message>
        <source>Tavlora BlackJack Help</source>
        <translation>Tavlora BlackJack – Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>Tavlora BlackJack Help - %1</source>
        <translation>Tavlora BlackJack – Hilfe – %1</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>It names a running program that is not Tavlora BlackJack (process %1), and it can&apos;t be replaced.</source>
        <translation>Sie nennt ein laufendes Programm, das nicht Tavlora BlackJack ist (Prozess %1), und sie lässt sich nicht ersetzen.</translation>
    </message>
    <message>
        <source>It names no running copy of the game, and it can&apos;t be replaced.</source>
        <translation>Sie nennt keine laufende Kopie des Spiels, und sie lässt sich nicht ersetzen.</translation>
    </message>
    <message>
        <source>The disk (file system) there is mounted read-only.</source>
        <translation>Der Datenträger (das Dateisystem) dort ist nur lesbar eingehängt.</translation>
    </message>
    <message>
        <source>It is held by a running program that is not Tavlora BlackJack (process %1).</source>
        <translation>Sie wird von einem laufenden Programm gehalten, das nicht Tavlora BlackJack ist (Prozess %1).</translation>
    </message>
    <message>
        <source>A folder of that name stands in its place.</source>
        <translation>An ihrer Stelle steht ein Ordner dieses Namens.</translation>
    </message>
    <message>
        <source>There is no permission to write in its folder.</source>
        <translation>In ihrem Ordner darf nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The lock file there can&apos;t be read or replaced.</source>
        <translation>Die Sperrdatei dort lässt sich weder lesen noch ersetzen.</translation>
    </message>
    <message>
        <source>The folder can&apos;t be written.</source>
        <translation>In den Ordner kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Tavlora BlackJack could not make its lock file
%1

%2

The game runs anyway, but it can&apos;t tell whether another copy is running.</source>
        <translation>Tavlora BlackJack konnte seine Sperrdatei
%1
nicht anlegen.

%2

Das Spiel läuft trotzdem, kann aber nicht erkennen, ob eine weitere Kopie läuft.</translation>
    </message>
</context>
<context>
    <name>TableApp</name>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Tavlora BlackJack</source>
        <translation>Über Tavlora BlackJack</translation>
    </message>
    <message>
        <source>A one-seat blackjack table with house rules of your choice, basic strategy checking, strategy drills and card counting practice.</source>
        <translation>Ein Blackjack-Tisch mit einem Platz, Hausregeln nach Ihrer Wahl, Prüfung der Grundstrategie, Strategieübungen und Übung im Kartenzählen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Die Systeminformationen sind zurzeit nicht verfügbar</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Hit / Deal</source>
        <translation>Karte / Geben</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>Stehen</translation>
    </message>
    <message>
        <source>Double Down</source>
        <translation>Verdoppeln</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Surrender</source>
        <translation>Aufgeben</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Results:</source>
        <translation>Ergebnisse:</translation>
    </message>
    <message>
        <source>Count:</source>
        <translation>Zählung:</translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation>Kontostand:</translation>
    </message>
    <message>
        <source>Training Mode:</source>
        <translation>Trainingsmodus:</translation>
    </message>
    <message>
        <source>Gambler:</source>
        <translation>Spieler:</translation>
    </message>
    <message>
        <source>Wins, losses and pushes in this game</source>
        <translation>Gewonnene, verlorene und unentschiedene Hände in diesem Spiel</translation>
    </message>
    <message>
        <source>The running count and the true count (running count per deck left)</source>
        <translation>Die laufende Zählung und die echte Zählung (laufende Zählung je verbleibendem Deck)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Bank &amp;&amp; Players</source>
        <translation>&amp;Bank &amp;&amp; Spieler</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Bet</source>
        <translation>&amp;Einsatz</translation>
    </message>
    <message>
        <source>&amp;Raise by the Chip in Hand	+</source>
        <translation>Um den Jeton in der Hand &amp;erhöhen	+</translation>
    </message>
    <message>
        <source>&amp;Lower by the Chip in Hand	-</source>
        <translation>Um den Jeton in der Hand &amp;senken	-</translation>
    </message>
    <message>
        <source>&amp;Same Bet Again	B</source>
        <translation>&amp;Gleicher Einsatz noch einmal	B</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;House Rules</source>
        <translation>&amp;Hausregeln</translation>
    </message>
    <message>
        <source>&amp;Game Options</source>
        <translation>&amp;Spieloptionen</translation>
    </message>
    <message>
        <source>&amp;Training</source>
        <translation>&amp;Training</translation>
    </message>
    <message>
        <source>Select/Create &amp;Basic Strategies</source>
        <translation>&amp;Grundstrategien wählen/erstellen</translation>
    </message>
    <message>
        <source>Strategy &amp;Drills</source>
        <translation>&amp;Strategieübungen</translation>
    </message>
    <message>
        <source>Please Select a Basic Strategy.</source>
        <translation>Bitte wählen Sie eine Grundstrategie.</translation>
    </message>
    <message>
        <source>&amp;Card Counting</source>
        <translation>&amp;Kartenzählen</translation>
    </message>
    <message>
        <source>Counting &amp;Systems</source>
        <translation>&amp;Zählsysteme</translation>
    </message>
    <message>
        <source>&amp;Index Plays...</source>
        <translation>&amp;Indexspiele...</translation>
    </message>
    <message>
        <source>&amp;Flash Cards</source>
        <translation>&amp;Lernkarten</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>The right play for the hand in front of you</source>
        <translation>Der richtige Spielzug für die Hand vor Ihnen</translation>
    </message>
    <message>
        <source>&amp;Simulation...</source>
        <translation>Si&amp;mulation...</translation>
    </message>
    <message>
        <source>My &amp;Progress...</source>
        <translation>Mein &amp;Fortschritt...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Inhalt...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Über...</translation>
    </message>
    <message>
        <source>Right click to take your bet back</source>
        <translation>Rechtsklick nimmt Ihren Einsatz zurück</translation>
    </message>
    <message>
        <source>Generated for the house rules</source>
        <translation>Für die Hausregeln erzeugt</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Put a counting system into use to drill its index plays.</source>
        <translation>Nehmen Sie ein Zählsystem in Gebrauch, um seine Indexspiele zu üben.</translation>
    </message>
    <message>
        <source>Your count has no index plays under these rules.</source>
        <translation>Ihre Zählung hat unter diesen Regeln keine Indexspiele.</translation>
    </message>
    <message>
        <source>The index plays of your count are being worked out.</source>
        <translation>Die Indexspiele Ihrer Zählung werden gerade berechnet.</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>%1
Settings and gamblers cannot be saved.</source>
        <translation>%1
Einstellungen und Spieler können nicht gespeichert werden.</translation>
    </message>
</context>
</TS>
