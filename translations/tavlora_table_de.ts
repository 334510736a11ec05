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
    <name>Modules</name>
    <message>
        <source>&quot;%1&quot; is missing</source>
        <translation>&quot;%1&quot; fehlt</translation>
    </message>
    <message>
        <source>%1 (%2).
Tavlora BlackJack was not properly installed; the game plays on without.</source>
        <translation>%1 (%2).
Tavlora BlackJack wurde nicht vollständig installiert; das Spiel geht ohne weiter.</translation>
    </message>
</context>
<context>
    <name>QtAssistant</name>
    <message>
        <source>The assistant cannot speak aloud</source>
        <translation>Der Assistent kann nicht laut sprechen</translation>
    </message>
</context>
<context>
    <name>QtSounds</name>
    <message>
        <source>Sounds cannot be played</source>
        <translation>Klänge können nicht abgespielt werden</translation>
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
