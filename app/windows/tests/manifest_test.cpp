// The manifest embedded in Vorlan.exe, read back as the loader reads it
// (resource 1 of type RT_MANIFEST): the system's own parser accepts it and
// gives the program the common controls 6, and it declares the DPI
// awareness, the supported systems and the execution level.
#include "platform/win32/win32_api.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// The built program as a Windows path: Wine's drive Z: is the root.
std::wstring ProgramPath() {
    const std::string unixPath = LUSAFLEX_PROGRAM_FILE;
    std::wstring path = L"Z:";
    for (char c : unixPath) path += c == '/' ? L'\\' : static_cast<wchar_t>(c);
    return path;
}

std::string EmbeddedManifest() {
    HMODULE program = LoadLibraryExW(ProgramPath().c_str(), nullptr,
                                     LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!program) return {};
    std::string text;
    HRSRC found = FindResourceW(program, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    HGLOBAL loaded = found ? LoadResource(program, found) : nullptr;
    if (const void* bytes = loaded ? LockResource(loaded) : nullptr) {
        text.assign(static_cast<const char*>(bytes), SizeofResource(program, found));
    }
    FreeLibrary(program);
    return text;
}

// The attribute (or, for an empty name, the text) of every element so named.
std::vector<std::string> Values(const std::string& xml, const std::string& element,
                                const std::string& attribute) {
    const std::regex tag("<" + element + R"((\s[^>]*?)?(/>|>([^<]*)<))");
    const std::regex attr(R"(\s)" + attribute + R"re(="([^"]*)")re");
    std::vector<std::string> values;
    for (std::sregex_iterator it(xml.begin(), xml.end(), tag), end; it != end; ++it) {
        if (attribute.empty()) {
            values.push_back((*it)[3]);
            continue;
        }
        const std::string attributes = (*it)[1];
        std::smatch value;
        if (std::regex_search(attributes, value, attr)) values.push_back(value[1]);
    }
    return values;
}

TEST(ProgramManifest, DeclaresWhatTheProgramNeeds) {
    const std::string xml = EmbeddedManifest();
    ASSERT_FALSE(xml.empty()) << "no manifest resource in the program";
    struct Row {
        const char* element;
        const char* attribute;  // "": the element's text
        std::vector<std::string> values;
    };
    const Row rows[] = {
        {"dpiAwareness", "", {"PerMonitorV2, PerMonitor"}},
        {"dpiAwareness", "xmlns", {"http://schemas.microsoft.com/SMI/2016/WindowsSettings"}},
        {"dpiAware", "", {"true/pm"}},
        {"dpiAware", "xmlns", {"http://schemas.microsoft.com/SMI/2005/WindowsSettings"}},
        {"requestedExecutionLevel", "level", {"asInvoker"}},
        {"requestedExecutionLevel", "uiAccess", {"false"}},
        {"assemblyIdentity", "name", {"Lusaflex.Vorlan", "Microsoft.Windows.Common-Controls"}},
        {"assemblyIdentity", "processorArchitecture", {"amd64", "*"}},
        {"assemblyIdentity", "publicKeyToken", {"6595b64144ccf1df"}},
        {"compatibility", "xmlns", {"urn:schemas-microsoft-com:compatibility.v1"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.element) + " " + row.attribute);
        EXPECT_EQ(Values(xml, row.element, row.attribute), row.values);
    }
    const std::vector<std::string> versions = Values(xml, "assemblyIdentity", "version");
    ASSERT_EQ(versions.size(), 2u);
    EXPECT_EQ(versions[1], "6.0.0.0");
    EXPECT_TRUE(std::regex_match(versions[0], std::regex(R"(\d+\.\d+\.\d+\.\d+)"))) << versions[0];
    // Windows 7, 8, 8.1 and 10/11.
    const std::vector<std::string> systems = Values(xml, "supportedOS", "Id");
    EXPECT_EQ(
        std::set<std::string>(systems.begin(), systems.end()),
        (std::set<std::string>{
            "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}", "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",
            "{1f676c76-80e1-4239-95bb-83d0f6d0da78}", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"}));
}

// A manifest the system cannot read, or a wrong token, falls back silently to
// the old controls (or keeps the program from starting on Windows): the
// loader's own context must take it and bring version 6 with LoadIconMetric.
// (Wine's comctl32 reports version 5.81 wherever it is loaded from.)
TEST(ProgramManifest, GivesTheCommonControls6) {
    const std::wstring path = ProgramPath();
    ACTCTXW request{};
    request.cbSize = sizeof(request);
    request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
    request.lpSource = path.c_str();
    request.lpResourceName = MAKEINTRESOURCEW(1);
    HANDLE context = CreateActCtxW(&request);
    ASSERT_NE(context, INVALID_HANDLE_VALUE) << "error " << GetLastError();
    ULONG_PTR cookie = 0;
    ASSERT_TRUE(ActivateActCtx(context, &cookie));
    HMODULE controls = LoadLibraryW(L"comctl32.dll");
    ASSERT_NE(controls, nullptr);
    // Version 6 lives in its side-by-side assembly, not in the system folder.
    wchar_t file[MAX_PATH] = {};
    GetModuleFileNameW(controls, file, MAX_PATH);
    std::wstring loaded(file);
    CharLowerW(loaded.data());
    EXPECT_NE(loaded.find(L"microsoft.windows.common-controls_6595b64144ccf1df_6."),
              std::wstring::npos)
        << "comctl32 loaded from " << loaded;
    EXPECT_NE(GetProcAddress(controls, "LoadIconMetric"), nullptr);
    FreeLibrary(controls);
    DeactivateActCtx(0, cookie);
    ReleaseActCtx(context);
}

}  // namespace
