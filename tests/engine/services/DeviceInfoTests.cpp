/*
 * Feeds DesktopDeviceInfo made-up environments and system files, so that the language, model and
 * system name it reports do not depend on the machine running the tests. Settings carries the two
 * replacements: a getEnv function and a root folder under which the files are looked up. The
 * screen size is the exception and comes from SDL.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <map>

#include "ServiceTestSupport.hpp"
#include "engine/services/DesktopDeviceInfo.hpp"

using engine::DesktopDeviceInfo;

TEST(DesktopDeviceInfo, SystemLanguageFromTheLocale) {
    struct Case {
        std::map<std::string, std::string> env;
        std::string language;
        std::string code;
    };
    // LC_ALL and LC_MESSAGES win over LANG. LANGUAGE wins over LANG too, with its first entry:
    // "ja:en" gives Japanese under en_US. Under the C locale it is ignored, so "fr" there still
    // gives English. A well-formed but unknown code keeps its code, while text that is no locale
    // gives an empty one.
    const Case cases[] = {
        {{{"LANG", "de_DE.UTF-8"}}, "German", "de"},
        {{{"LC_ALL", "fr_FR.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "French", "fr"},
        {{{"LC_MESSAGES", "pt_BR.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "Portuguese", "pt"},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "ja:en"}}, "Japanese", "ja"},
        {{{"LANG", "C"}, {"LANGUAGE", "fr"}}, "English", "en"},
        {{{"LANG", "C.UTF-8"}}, "English", "en"},
        {{{"LC_ALL", "POSIX"}}, "English", "en"},
        {{}, "English", "en"},
        {{{"LANG", "zh_TW.UTF-8"}}, "Chinese (Traditional)", "zh"},
        {{{"LANG", "zh_CN.UTF-8"}}, "Chinese (Simplified)", "zh"},
        {{{"LANG", "sr_RS@latin"}}, "Serbian", "sr"},
        {{{"LANG", "nb_NO.UTF-8"}}, "Norwegian", "nb"},
        {{{"LANG", "xx_YY"}}, "Unknown", "xx"},
        {{{"LANG", "not a locale!"}}, "Unknown", ""},
    };
    for (const Case& c : cases) {
        DesktopDeviceInfo::Settings settings;
        // Like the real getenv, this returns null for an unset variable. The pointers lead into
        // the case's own map, which outlives info.
        settings.getEnv = [&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        DesktopDeviceInfo info(settings);
        EXPECT_EQ(info.SystemLanguage(), c.language) << (c.env.empty() ? "" : c.env.begin()->second);
        EXPECT_EQ(info.SystemLanguageCode(), c.code) << (c.env.empty() ? "" : c.env.begin()->second);
    }
}

TEST(DesktopDeviceInfo, ModelAndSystemFromTheSystemFiles) {
    service_test::TempFolder root;
    const auto dmi = root.path() / "sys" / "class" / "dmi" / "id";
    service_test::WriteRaw(dmi / "sys_vendor", "LENOVO\n");
    service_test::WriteRaw(dmi / "product_name", "20XW\n");
    service_test::WriteRaw(
        root.path() / "etc" / "os-release",
        "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\n");
    DesktopDeviceInfo::Settings settings;
    settings.systemRoot = root.path();
    DesktopDeviceInfo info(settings);
    // The line ends of both files are trimmed before joining.
    EXPECT_EQ(info.deviceModel(), "LENOVO 20XW");
    // rfind with position 0 is a prefix test; what follows "Linux " is left open.
    EXPECT_EQ(info.operatingSystem().rfind("Debian GNU/Linux 12 (bookworm), Linux ", 0), 0u)
        << info.operatingSystem();
    EXPECT_EQ(info.platform(), "Linux");

    // Placeholder firmware strings and no os-release.
    service_test::TempFolder bare;
    const auto bareDmi = bare.path() / "sys" / "class" / "dmi" / "id";
    service_test::WriteRaw(bareDmi / "sys_vendor", "System manufacturer\n");
    service_test::WriteRaw(bareDmi / "product_name", "System Product Name\n");
    settings.systemRoot = bare.path();
    DesktopDeviceInfo plain(settings);
    // Placeholder names are treated as no name at all.
    EXPECT_EQ(plain.deviceModel(), "PC");
    EXPECT_EQ(plain.operatingSystem().rfind("Linux ", 0), 0u) << plain.operatingSystem();
}

TEST(DesktopDeviceInfo, ScreenSizeOfTheDisplay) {
    // The dummy driver needs no display. The last argument 0 keeps a driver already set in the
    // environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    DesktopDeviceInfo info;
    const auto size = info.screenSize();
    EXPECT_GT(size.width, 0);
    EXPECT_GT(size.height, 0);
}
