<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AssistantWindow</name>
    <message>
        <source>Genie</source>
        <translation>Genie</translation>
    </message>
</context>
<context>
    <name>BrandArt</name>
    <message>
        <source>Blackjack table and trainer</source>
        <translation>Blackjack-Tisch und Trainer</translation>
    </message>
    <message>
        <source>Strategy · Drills · Card counting</source>
        <translation>Strategie · Übungen · Kartenzählen</translation>
    </message>
</context>
<context>
    <name>ChipAreaWidget</name>
    <message>
        <source>Left / Right click stack to adjust bet</source>
        <translation>Links-/Rechtsklick auf den Stapel ändert den Einsatz</translation>
    </message>
</context>
<context>
    <name>SpeechBalloonWindow</name>
    <message>
        <source>Genie says</source>
        <translation>Genie sagt</translation>
    </message>
</context>
<context>
    <name>TableArt</name>
    <message>
        <source>BLACKJACK PAYS 3 TO 2</source>
        <translation>BLACKJACK ZAHLT 3 ZU 2</translation>
    </message>
    <message>
        <source>INSURANCE PAYS 2 TO 1</source>
        <translation>VERSICHERUNG ZAHLT 2 ZU 1</translation>
    </message>
</context>
</TS>
