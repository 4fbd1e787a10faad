/*
 * Checks that settings take effect, are stored and come back sensibly after a restart, and that
 * the language and the music behave at start. The tests press the controls of the settings menu or
 * write preferences directly, then restart and read the values where they are used. Much of this
 * state is static or belongs to the process, such as the selected language and the environment, so
 * tests overwrite or restore it where a leftover could decide a result. DesktopLanguage builds on
 * SettingsPanel and changes the environment variables before each start.
 */
#include "engine/files/files.h"
#include "engine/files/preferences.h"
#include "engine/render/quality_settings.h"
#include "engine/scene/scene.h"
#include "engine/text/localization.h"
#include "engine/ui/label.h"
#include "interface/settings/game_manager.h"
#include "interface/settings/settings_menu.h"
#include "state/prefs_manager.h"
#include "support/menu_test.h"
#include "support/scene_test.h"

namespace hamletry {
namespace {

class SettingsPanel : public MenuTest {
protected:
    // Each control is named "Control", so the search goes through the setting's caption first and
    // then looks below it.
    static Object& ControlOf(std::string_view caption) {
        return *Scene::Root().GetInChildren<SettingsMenu>()->settingMenuObj->Find(caption)->Find("Control");
    }
    /// Clicks a setting's control; a slider in its middle.
    void Change(std::string_view caption) {
        // Press finds widgets by name, and "Control" is shared by all settings, so this one gets a
        // name of its own for the press. The old name must be put back, or ControlOf would no
        // longer find it.
        Object& control = ControlOf(caption);
        control.name = "Changing";
        Press({"Changing"});
        control.name = "Control";
    }
};

TEST_F(SettingsPanel, EverySettingTakesEffectAndSurvivesARestart) {
    // Each caption is paired with a function that reads the value afresh. Stored values or
    // pointers would not do, because GameManager::Instance is looked up again after the restart.
    // Switches become 0 or 1 as floats, so all settings can be compared as one list.
    const std::pair<const char*, std::function<float()>> settings[] = {
        {"Shadows", [] { return QualitySettings::shadowDistance; }},
        {"Reflections", [] { return QualitySettings::reflections; }},
        {"Shores and creases", [] { return QualitySettings::depthTexture; }},
        {"Smoothing and glow", [] { return QualitySettings::postProcessing; }},
        {"Puffs of dust", [] { return Settings::EnableParticleEffects; }},
        {"Resolution", [] { return QualitySettings::renderScale; }},
        {"Detail distance", [] { return QualitySettings::lodBias; }},
        {"Music", [] { return GameManager::Instance->Owner().Get<AudioSource>()->volume; }},
        {"Effects", [] { return GameManager::Instance->uiSoundAudioSource->volume; }},
        {"Panning speed", [] { return Settings::CameraMoveSensitivity; }},
        {"Turning speed", [] { return Settings::CameraRotateSensitivity; }},
        {"Cursor speed", [] { return Settings::CursorSensitivity; }},
        {"Invert left and right", [] { return Settings::CameraInvertX; }},
        {"Invert up and down", [] { return Settings::CameraInvertY; }},
        {"Show the painting bar", [] { return Settings::ShowSpeedPaintBar; }},
    };
    const auto values = [&settings] {
        std::vector<float> all;
        for (const auto& [caption, read] : settings) all.push_back(read());
        return all;
    };
    hands.emplace(player, Hands::Device::Gamepad);
    Play("menu");
    Press({"Settings"});
    for (std::size_t i = 0; i < std::size(settings); ++i) {
        std::vector<float> expected = values();
        Change(settings[i].first);
        // The click lands in the slider's middle, which may be where it already stood. The tap to
        // the left makes sure that it moves.
        if (ControlOf(settings[i].first).Get<Slider>()) hands->Tap(PadButton::Left);
        // The exchange hands back the old value for the comparison and puts the new one into the
        // list. The list is then the old state with this one entry updated, which is what the next
        // line compares with.
        EXPECT_NE(std::exchange(expected[i], settings[i].second()), settings[i].second()) << settings[i].first;
        EXPECT_EQ(values(), expected) << settings[i].first << " changes nothing else";
    }
    const std::vector<float> chosen = values();
    // The static can outlive Restart within this process. Left alone, it could satisfy the check
    // below without having been read from the stored preferences.
    Settings::EnableParticleEffects = true;  // As in a new process.
    Restart();
    Press({"New town"});
    EXPECT_EQ(values(), chosen);
}

TEST_F(SettingsPanel, OffersThePaintingBarOnlyWhereAMouseCanPaint) {
    // The device is a std::string, so the comparison below looks at the text and not at pointers.
    for (const std::string device : {"pc", "mobile"}) {
        Play("device " + device + "\n menu \n press Settings");
        EXPECT_EQ(ControlOf("Show the painting bar").IsActive(), device == "pc");
    }
}

TEST_F(SettingsPanel, MakesSenseOfOddPreferences) {
    // All three are written before the menu opens, as that is when they are read. With "FirstRun"
    // at 2 the stored volume of 0.1 gives way to 0.8, and the language index of 4 still ends in
    // English.
    PrefsManager::SetInt("FirstRun", 2);
    PrefsManager::SetFloat(PrefsManager::SoundVolume_PrefName, 0.1f);
    PrefsManager::SetInt(PrefsManager::SelectedLanguageIndex_PrefName, 4);
    Play("menu");
    EXPECT_EQ(Settings::SoundVolume, 0.8f) << "anything but 1 is a first run";
    EXPECT_TRUE(Shows("New town"));
}

TEST_F(SettingsPanel, APreferenceThatIsMissingOrOddTakesItsFirstRunValueAndASliderHoldsANumberInItsRange) {
    // What each setting reads after a start with this file: its first-run value, or the end of its slider's range.
    const std::tuple<const char*, const char*, float, std::function<float()>> settings[] = {
        {"Shadow", "0", 0, [] { return Settings::Shadows; }},
        {"Reflection", R"("yes")", 1, [] { return Settings::Refection; }},
        {"DepthTexture", "null", 1, [] { return Settings::DepthTexture; }},
        {"PostProcess", "0.5", 1, [] { return Settings::PostProcessing; }},
        {"RenderScale", "900", 1.5f, [] { return Settings::RenderScale; }},
        {"LodDistance", "true", 1, [] { return Settings::LodDistance; }},
        {"SoundVolume", "0.25", 0.25f, [] { return Settings::SoundVolume; }},
        {"MusicVolume", nullptr, 0.5f, [] { return Settings::MusicVolume; }},
        {"CameraInvertX", nullptr, 0, [] { return Settings::CameraInvertX; }},
        {"CameraInvertY", "[1]", 0, [] { return Settings::CameraInvertY; }},
        {"ShowSpeedPaintBar", "2", 1, [] { return Settings::ShowSpeedPaintBar; }},
        {"CursorSensitivity", "-3", 0.5f, [] { return Settings::CursorSensitivity; }},
        {"LeftJoystickSensitivity", "2.5", 2.5f, [] { return Settings::CameraMoveSensitivity; }},
        {"RightJoystickSensitivity", "1e300", 1, [] { return Settings::CameraRotateSensitivity; }},
    };
    // "FirstRun" must be 1 here. Otherwise the start would count as a first run and the stored
    // values would not be tried at all.
    std::string file = R"({"FirstRun": 1)";
    for (const auto& [key, stored, expected, read] : settings)
        if (stored) file += fmt::format(R"(, "{}": {})", key, stored);
    ASSERT_FALSE(Files::Write(Files::DataFolder() / "preferences", file + "}"));
    // The file was replaced behind the back of the preferences in memory, so they have to be read
    // again.
    Preferences::Reload();
    // The second start reads what the first one left, so a value that was mended must also survive
    // being stored.
    for (int start = 0; start < 2; ++start) {
        Restart();
        for (const auto& [key, stored, expected, read] : settings) EXPECT_EQ(read(), expected) << key << " " << start;
    }
    EXPECT_EQ(PrefsManager::GetFloat("MusicVolume"), 0.5f) << "the mended value is kept";
    EXPECT_EQ(PrefsManager::GetFloat("RenderScale"), 1.5f) << "and so is the slider's";
}

TEST_F(SettingsPanel, KeepsTheLanguageAndListsItFirst) {
    Play("menu");
    Press({"Settings", "Language"});
    EXPECT_TRUE(Shows("Ajustes"));
    Restart();
    EXPECT_TRUE(Shows("Nuevo pueblo"));
    EXPECT_EQ(Scene::Root().Find("Languages")->Children().front()->GetInChildren<Label>()->text.Resolve(), "Español");
}

/// Starts the program on desktops of other languages, and leaves the desktop as it found it.
class DesktopLanguage : public SettingsPanel {
protected:
    using Desktop = std::map<std::string, std::string>;
    static constexpr const char* Variables[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};

    DesktopLanguage() {
        // Only variables that are set enter the map, so Set later removes the others again. The
        // value is copied into a string, as the pointer from getenv may not survive a later
        // setenv.
        for (const char* variable : Variables)
            if (const char* value = std::getenv(variable)) found[variable] = value;
    }
    // The environment and the selected language belong to the whole process and would otherwise
    // reach the tests that follow.
    ~DesktopLanguage() override {
        Set(found);
        Localization::Select(0);
    }

    /// As if the program had been closed and started again on a desktop with these settings.
    void StartOn(const Desktop& desktop) {
        // The order matters: the environment must be in place and the earlier selection forgotten
        // before the menu opens, because the start is what picks the language.
        Close();
        Set(desktop);
        Localization::ForgetSelection();
        Play("menu");
    }
    void Choose(std::string_view language) {
        // Entries are recognised by the text they show, then renamed so that Press can find the
        // right one.
        for (Object* entry : Scene::Root().Find("Languages")->Children())
            if (entry->GetInChildren<Label>()->text.Resolve() == language) entry->name = "Chosen";
        Press({"Chosen"});
    }
    static std::string FirstListed() {
        return Scene::Root().Find("Languages")->Children().front()->GetInChildren<Label>()->text.Resolve();
    }
    // The default of -1 tells "nothing stored" apart from index 0, which is a real language.
    static int Stored() { return PrefsManager::GetInt(PrefsManager::SelectedLanguageIndex_PrefName, -1); }

private:
    static void Set(const Desktop& desktop) {
        // Goes through the fixed list and not the map, so a variable left by the previous desktop
        // is removed. After the row with LC_ALL, the row without it would otherwise still start in
        // Russian.
        for (const char* variable : Variables)
            desktop.contains(variable) ? setenv(variable, desktop.at(variable).c_str(), 1) : unsetenv(variable);
    }

    Desktop found;
};

TEST_F(DesktopLanguage, SpeaksFirstUntilThePlayerChooses) {
    // LC_ALL outranks LC_MESSAGES, which outranks LANG: with Russian, Spanish and German set in
    // that order, the game speaks Russian. A value without an encoding, such as "es_ES", works as
    // well.
    const std::pair<Desktop, const char*> starts[] = {
        {{{"LANG", "de_DE.UTF-8"}}, "Neue Stadt"},
        {{{"LC_ALL", "ru_RU.UTF-8"}, {"LC_MESSAGES", "es_ES.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "Новый город"},
        {{{"LC_MESSAGES", "es_ES"}, {"LANG", "de_DE.UTF-8"}}, "Nuevo pueblo"},
        // A language that the game lacks is not passed over for the next one that the desktop would like.
        {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "fr:de"}}, "New town"},
        {{{"LANG", "C.UTF-8"}}, "New town"},
        // Without those three, the system's own list decides, which here is that of LANGUAGE.
        {{{"LANGUAGE", "fr:es"}}, "Nuevo pueblo"},
        {{}, "New town"},
    };
    for (const auto& [desktop, newTown] : starts) {
        StartOn(desktop);
        EXPECT_TRUE(Shows(newTown)) << newTown;
        EXPECT_EQ(Stored(), -1) << "nothing is kept before the player chooses";
    }

    StartOn({{"LANG", "de_DE.UTF-8"}});
    Press({"Settings"});
    EXPECT_EQ(FirstListed(), "Deutsch");
    Choose("Español");
    EXPECT_EQ(Stored(), 3);
    // The desktop asks for German again, but the stored choice now outranks it.
    StartOn({{"LANG", "de_DE.UTF-8"}});
    EXPECT_TRUE(Shows("Nuevo pueblo"));
}

using Music = SceneTest;

TEST_F(Music, PlaysOneTrackAfterAnotherOrElseIsSilent) {
    // One track of two seconds starts at 0, 2 and 4 seconds within the five that are waited, which
    // makes three starts. With no tracks there are none.
    for (const auto& [tracks, starts] : {std::pair{0, 0}, {1, 3}}) {
        int started = 0;
        const auto counting = AudioSource::OnPlayedEvent.Subscribe([&](auto&, auto&) { ++started; });
        Scene::Open([count = tracks] {
            Object& object = Object::Create("Manager");
            object.Add<AudioSource>();
            object.Add<GameManager>().backgroundMusicArray.assign(count,
                                                                  std::make_shared<AudioClip>(AudioClip{"Tune", 2}));
        });
        Wait(5);
        // Played before the count is compared, so the click must not be counted as a track, and it
        // must also work when there is no music.
        PlayClickSound();
        EXPECT_EQ(started, starts);
    }
}

}  // namespace
}  // namespace hamletry
