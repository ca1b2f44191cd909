#pragma once
// What the running application knows of itself: its data folder, the device identifier, the
// system language, the target frame rate and the request to quit.

#include <string>

namespace engine {

enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English,
    Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian,
    Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian,
    SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
    ChineseSimplified, ChineseTraditional, Hindi, Unknown
};

/// Where the game runs: the authoring tool, a phone, or anything else (this machine).
enum class RuntimePlatform { Editor, Android, IPhone, Other };

/// The language's English name ("Portuguese"); "Unknown" for Unknown.
[[nodiscard]] const char* ToString(SystemLanguage language);
/// Parses an English name; false when it is none of them.
bool TryParse(const std::string& text, SystemLanguage& language);

class Application {
public:
    [[nodiscard]] static const std::string& persistentDataPath() { return s.persistentDataPath; }
    /// 32 lowercase hexadecimal characters, made once per data folder.
    [[nodiscard]] static const std::string& deviceUniqueIdentifier() { return s.deviceUniqueIdentifier; }
    [[nodiscard]] static SystemLanguage systemLanguage() { return s.systemLanguage; }
    /// Frames per second the real clock aims at; -1 means as fast as possible.
    [[nodiscard]] static int targetFrameRate() { return s.targetFrameRate; }
    static void SetTargetFrameRate(int fps) { s.targetFrameRate = fps; }
    static bool runInBackground;
    [[nodiscard]] static RuntimePlatform platform() { return s.platform; }
    static void SetPlatform(RuntimePlatform platform) { s.platform = platform; }
    [[nodiscard]] static bool isMobilePlatform() {
        return s.platform == RuntimePlatform::Android || s.platform == RuntimePlatform::IPhone;
    }
    [[nodiscard]] static bool isEditor() { return s.platform == RuntimePlatform::Editor; }
    [[nodiscard]] static bool isPlaying() { return true; }
    /// Asks the App to stop after the current frame.
    static void Quit() { s.quitRequested = true; }
    [[nodiscard]] static bool quitRequested() { return s.quitRequested; }

private:
    struct State {
        std::string persistentDataPath;
        std::string deviceUniqueIdentifier;
        SystemLanguage systemLanguage = SystemLanguage::English;
        int targetFrameRate = -1;
        bool quitRequested = false;
        RuntimePlatform platform = RuntimePlatform::Other;
    };
    static State s;
    friend class App;
};

}  // namespace engine
