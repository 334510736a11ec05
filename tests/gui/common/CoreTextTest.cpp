// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include "gui/common/CoreText.h"
#include "gui/shell/Translations.h"

namespace {

// The program's German translations and number format for one test.
class German : public ::testing::Test {
protected:
    void SetUp() override
    {
        before_ = QCoreApplication::instance()->findChildren<QTranslator*>();
        InstallTranslations(*QCoreApplication::instance(), QLocale(QLocale::German, QLocale::Germany));
    }
    void TearDown() override
    {
        for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>())
            if (!before_.contains(t)) {
                QCoreApplication::removeTranslator(t);
                delete t;
            }
        QLocale::setDefault(QLocale::c());
    }

private:
    QList<QTranslator*> before_;
};

QString De(const char* english) { return CoreText(english); }

} // namespace

TEST_F(German, WholePhrasesAndComposedTexts)
{
    const struct {
        const char* english;
        const char* german;
    } cases[] = {
        {"Player Busts", "Spieler überkauft"},
        {"Dealer shows 17", "Croupier zeigt 17"},
        {"That play costs you about 34.5 % of your bet.", "Dieser Zug kostet Sie etwa 34,5 % Ihres Einsatzes."},
        {"Dealer 20 \u00B7 You BlackJack \u2014 You win", "Croupier 20 \u00B7 Sie Blackjack \u2014 Sie gewinnen"},
        {"Dealer shows 6 \u00B7 Hand 1: 14 \u2014 Surrendered \u00B7 Hand 2: 22 \u2014 You bust",
         "Croupier zeigt 6 \u00B7 Hand 1: 14 \u2014 Aufgegeben \u00B7 Hand 2: 22 \u2014 Sie haben sich überkauft"},
        {"Running -3 \u00B7 True 2", "Laufend -3 \u00B7 Echt 2"},
        {"Wrong. The running count is 3, the true count 3 \u00f7 5.5 decks = 0.55 \u2192 0.5 after 26 cards in 21.12 s.",
         "Falsch. Die laufende Zählung ist 3, die echte Zählung 3 \u00f7 5,5 Decks = 0,55 \u2192 0,5, nach 26 Karten in 21,12 s."},
        {"Runs: 2   Right: 1   Average: 0.50 s a card   Best: 0.50 s a card",
         "Durchgänge: 2   Richtig: 1   Schnitt: 0,50 s je Karte   Bestwert: 0,50 s je Karte"},
        // The card names inside are translated too; the line break stays the core's.
        {"You must Split a Pair of Ace's with an Ace showing.\r\nYou should Always split a pair of Aces.",
         "Ein Paar Ass müssen Sie teilen, wenn der Croupier Ass zeigt.\r\nEin Paar Asse sollten Sie immer teilen."},
        {"You must Hit on a Soft 17 with a King showing.\r\n",
         "Bei weich 17 müssen Sie eine Karte ziehen, wenn der Croupier König zeigt.\r\n"},
        // Spoken alternatives each in German.
        {"Please place your bet...|Bets Please...|You need to place a bet...",
         "Bitte setzen Sie …|Ihre Einsätze, bitte …|Sie müssen einen Einsatz machen …"},
        {"Error # 13\n\nThe computer ran out of memory.\nThis error occurred in frmMain.cmdDeal_Click.",
         "Fehler Nr. 13\n\nDer Arbeitsspeicher des Computers reichte nicht aus.\nDieser Fehler trat in frmMain.cmdDeal_Click auf."},
        {"Next round: +1.25 %", "Nächste Runde: +1,25 %"},
        {"At a true count of 3 or more, stand on 16 against a 10 (the count is +4).",
         "Bei einer echten Zählung von 3 oder mehr: gegen eine 10 bei 16 stehen bleiben (die Zählung ist +4)."},
        {"6 decks, shuffled at 78 cards left (75 % dealt); peek under Ace; blackjack pays 3 to 2 at once (the table's)",
         "6 Decks, gemischt bei 78 restlichen Karten (75 % gegeben); Nachsehen unter Ass; Blackjack zahlt 3 zu 2 sofort (die des Tisches)"},
        // Counts grouped by thousands as German groups them; the pieces of a list each translated.
        {"1,234,567 of 10,000,000 rounds (12 %), 0.49 M rounds/s, 18 s left",
         "1.234.567 von 10.000.000 Runden (12 %), 0,49 Mio. Runden/s, noch 18 s"},
        {"66.67%", "66,67 %"},
        {"98 (45.79 %)", "98 (45,79 %)"},
        {"0.5", "0,5"},
        {"-1.5", "-1,5"},
        {"12,345.75", "12.345,75"},
        // Not a number the core writes: left as it is.
        {"1,2345", "1,2345"},
        {"1234,567", "1234,567"},
        {"1,234.", "1,234."},
        // Integers keep their digits; a text nobody knows stays as it is.
        {"10000", "10000"},
        {"Something new 1.5", "Something new 1.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(De(c.english).toStdString(), c.german) << c.english;
}

TEST_F(German, WhatFilesHoldIsShownAsTheFileHasIt)
{
    // Paths, file values, keys, sections and names are quoted as the file
    // holds them, even where they read like a phrase or a number.
    EXPECT_EQ(De("Error # 380\n\nThe value \"Quick\" of DealSpeed in [Options] of the file \"/home/p/1.5/Hit/TVL.DAT\" is not one of "
                  "\"Slow\", \"Normal\", \"Fast\". The default \"Normal\" is used instead.\nThis error occurred in frmMain.Form_Load.")
                  .toStdString(),
              "Fehler Nr. 380\n\nDer Wert „Quick“ von DealSpeed in [Options] der Datei „/home/p/1.5/Hit/TVL.DAT“ ist keiner der Werte "
              "\"Slow\", \"Normal\", \"Fast\". Stattdessen gilt die Vorgabe \"Normal\".\nDieser Fehler trat in frmMain.Form_Load auf.");
    EXPECT_EQ(De("Good Luck Stand.|Welcome, Stand!").toStdString(), "Viel Glück, Stand.|Willkommen, Stand!");
    EXPECT_EQ(De("The counting system file\n/data/Hit 2.5.TVK\ncould not be loaded: It is empty.").toStdString(),
              "Die Zählsystem-Datei\n/data/Hit 2.5.TVK\nkonnte nicht geladen werden: Sie ist leer.");
    EXPECT_EQ(De("The basic strategy file\n/data/Ace.TVR\nwas loaded, but some cells hold no play. They are marked in the editor, "
                 "where a click sets them; until then the trainer gives no verdict on those hands.\n[Hard] 3: \"Q\"\nand 87 more.")
                  .toStdString(),
              "Die Grundstrategie-Datei\n/data/Ace.TVR\nwurde geladen, aber einige Felder enthalten keinen Zug. Sie sind im Editor "
              "markiert, wo ein Klick sie festlegt; bis dahin beurteilt der Trainer diese Hände nicht.\n[Hard] 3: „Q“\nund 87 weitere.");
}

TEST(English, TheCoreTextsAreShownAsWritten)
{
    // English needs no translation: the core's texts come back unchanged,
    // and a number written from its point gets its nought as in any language.
    InstallTranslations(*QCoreApplication::instance(), QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case { const char* english; const char* shown; };
    const Case cases[] = {
        {"W 0 \u00B7 L 0 \u00B7 P 0", "W 0 \u00B7 L 0 \u00B7 P 0"},
        {"1,234,567 of 10,000,000 rounds (12 %), 0.49 M rounds/s, 18 s left",
         "1,234,567 of 10,000,000 rounds (12 %), 0.49 M rounds/s, 18 s left"},
        {"Please place your bet...|Bets Please...", "Please place your bet...|Bets Please..."},
        {"66.67%", "66.67%"},
        {"-.5", "-0.5"},
        {".25 %", "0.25 %"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CoreText(c.english).toStdString(), c.shown) << c.english;
    SetCoreTextsInSourceLanguage(false);
    QLocale::setDefault(QLocale::c());
}
