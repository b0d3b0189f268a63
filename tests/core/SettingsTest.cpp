/*
 * Checks how the settings record is read from, and written to, a store of texts under keys. A
 * parameterised suite puts one text under one key and compares the whole loaded record, so a key
 * that disturbs another setting fails too. Plain tests cover the empty store, a save and reload,
 * and a bad value beside a good one. The last test goes through Funky, which loads on construction
 * and stores again through ChangeSettings.
 */
#include <gtest/gtest.h>

#include <string>

#include "Code/Settings/Settings.h"
#include "Funky/Funky.h"
#include "Platform/Fake/FakePlatform.h"
#include "tests/support/CaseName.h"

namespace {

// A stored text for one key, and the record it must load as.
struct LoadCase {
    const char* name;
    const char* key;
    const char* stored;
    Settings expected;
};

// Starts from the default record, so a case spells out only the field its text changes. The
// parameter is a plain function pointer, so a lambda passed here must not capture.
Settings With(void (*change)(Settings&)) {
    Settings settings;
    change(settings);
    return settings;
}

class SettingsLoadTest : public ::testing::TestWithParam<LoadCase> {};

TEST_P(SettingsLoadTest, EachValueLoadsOrFallsBackToItsDefault) {
    FakeSettingsStore store;
    store.values[GetParam().key] = GetParam().stored;
    EXPECT_EQ(LoadSettings(store), GetParam().expected);
}

// Rejected texts expect Settings{}. 130 lies between the accepted 125 and 400 and still falls
// back; 200% begins with a usable number, but the whole text must be one; the row of nines does
// not fit a 64-bit integer. Keep case names unique and alphanumeric, as GoogleTest demands of
// generated names.
INSTANTIATE_TEST_SUITE_P(
    Values, SettingsLoadTest,
    ::testing::Values(
        LoadCase{"positionAfter", "Ansage/Position", "1",
                 With([](Settings& s) { s.position = PositionSpoken::AfterFace; })},
        LoadCase{"positionBefore", "Ansage/Position", "2",
                 With([](Settings& s) { s.position = PositionSpoken::BeforeFace; })},
        LoadCase{"positionOutOfRange", "Ansage/Position", "3", Settings{}},
        LoadCase{"positionNegative", "Ansage/Position", "-1", Settings{}},
        LoadCase{"detailed", "Ansage/Ausfuehrlichkeit", "1",
                 With([](Settings& s) { s.verbosity = Verbosity::Detailed; })},
        LoadCase{"sounds", "Ansage/Klaenge", "1",
                 With([](Settings& s) { s.outcomeSounds = true; })},
        LoadCase{"soundsNotANumber", "Ansage/Klaenge", "ja", Settings{}},
        LoadCase{"zoom400", "Ansicht/Zoom", "400", With([](Settings& s) { s.zoomPercent = 400; })},
        LoadCase{"zoom125", "Ansicht/Zoom", "125", With([](Settings& s) { s.zoomPercent = 125; })},
        LoadCase{"zoomBetweenSteps", "Ansicht/Zoom", "130", Settings{}},
        LoadCase{"zoomTooSmall", "Ansicht/Zoom", "75", Settings{}},
        LoadCase{"zoomTooLarge", "Ansicht/Zoom", "425", Settings{}},
        LoadCase{"zoomTrailingText", "Ansicht/Zoom", "200%", Settings{}},
        LoadCase{"zoomEmpty", "Ansicht/Zoom", "", Settings{}},
        LoadCase{"zoomHuge", "Ansicht/Zoom", "99999999999999999999", Settings{}},
        LoadCase{"contrast", "Ansicht/Kontrast", "1",
                 With([](Settings& s) { s.highContrast = true; })},
        LoadCase{"unknownKey", "Ansicht/Farbe", "1", Settings{}}),
    CaseName<LoadCase>);

// The defaults are spelled out because the cases above compare against Settings{} and would follow
// a changed default without failing.
TEST(SettingsTest, AnEmptyStoreGivesTheDefaults) {
    FakeSettingsStore store;
    const Settings settings = LoadSettings(store);
    EXPECT_EQ(settings.position, PositionSpoken::None);
    EXPECT_EQ(settings.verbosity, Verbosity::Short);
    EXPECT_FALSE(settings.outcomeSounds);
    EXPECT_EQ(settings.zoomPercent, 100);
    EXPECT_FALSE(settings.highContrast);
}

// Each field is moved off its default first: one that was not saved would load as its default and
// fail the last comparison.
TEST(SettingsTest, WhatIsSavedLoadsBackAndIsFlushed) {
    FakeSettingsStore store;
    Settings changed;
    changed.position = PositionSpoken::BeforeFace;
    changed.verbosity = Verbosity::Detailed;
    changed.outcomeSounds = true;
    changed.zoomPercent = 275;
    changed.highContrast = true;
    SaveSettings(store, changed);
    EXPECT_EQ(store.flushes, 1);
    EXPECT_EQ(store.values.at("Ansicht/Zoom"), "275");
    EXPECT_EQ(LoadSettings(store), changed);
}

TEST(SettingsTest, OneBadValueLeavesTheOthers) {
    FakeSettingsStore store;
    store.values["Ansicht/Zoom"] = "kaputt";
    store.values["Ansicht/Kontrast"] = "1";
    const Settings settings = LoadSettings(store);
    EXPECT_EQ(settings.zoomPercent, 100);
    EXPECT_TRUE(settings.highContrast);
}

TEST(SettingsTest, TheFrameReadsTheStoreAndChangesAreStored) {
    FakePlatform platform;
    // Has to be in the store before funky is built, since the setting is expected right after
    // construction.
    platform.settingsStore.values["Ansage/Position"] = "1";
    Platform services = platform.AsPlatform();
    Funky funky(services);
    EXPECT_EQ(funky.settings.position, PositionSpoken::AfterFace);

    // A copy of the full record, so the loaded position travels with the new zoom and is still "1"
    // in the store afterwards.
    Settings changed = funky.settings;
    changed.zoomPercent = 200;
    ChangeSettings(funky, changed);
    EXPECT_EQ(funky.settings.zoomPercent, 200);
    EXPECT_EQ(platform.settingsStore.values.at("Ansicht/Zoom"), "200");
    EXPECT_EQ(platform.settingsStore.values.at("Ansage/Position"), "1");
}

}  // namespace
