<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>frmBank</name>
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
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Stakes...</source>
        <translation>&amp;Einlagen...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
</context>
<context>
    <name>frmGambler</name>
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
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Current Stake:</source>
        <translation>Einlage:</translation>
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
</TS>
