#include "sdk/core/release/fastlane_file_generator.h"

#include <cstdlib>

#include "engine/storage/settings.h"
#include "foundation/core/hullan_log.h"
#include "foundation/util/text/template_string.h"
#include "sdk/core/masked_text.h"

namespace Velkor::Services::DevTools::FastFile {
namespace {

using Hullan::Tools::Class::TemplateFile;
using Hullan::Tools::Class::TemplateValues;

/// The script reads the result back as `value`, and runs none of it. With its braces escaped, a value cannot
/// hold a placeholder for a later key to fill either.
std::string Escaped(std::string_view value) {
  std::string text;
  for (char c : value) {
    if (static_cast<unsigned char>(c) < ' ') {
      text += fmt::format("\\x{:02X}", static_cast<int>(c));
      continue;
    }
    if (c == '\\' || c == '"' || c == '#' || c == '{') text += '\\';
    text += c;
  }
  return text;
}

void Fill(const std::filesystem::path& templateFile, const std::filesystem::path& output,
          TemplateValues values) {
  for (auto& [key, value] : values) value = Escaped(value);
  TemplateFile::replace(templateFile, output, values);
}

}  // namespace

void FastlaneFileGenerator::CreateFastFile(const Application& app, const std::string& matchBranch,
                                           const std::filesystem::path& fastFilePath,
                                           const std::filesystem::path& templateFilePath) {
  const char* variable = std::getenv("WORKSPACE");
  const std::string workspace = variable ? variable : "";
  const std::string storeFile = workspace + "/android_account_key/private_key.keystore";
  foundation::HullanLog::Log("TEST WITH WORKSPACE" + workspace + " so android should be " + storeFile);
  foundation::HullanLog::Log("Application is: " +
                             sdk::MaskedText(app.ToJSON().ShallowCopy({"keystorePass"})));
  Fill(templateFilePath, fastFilePath,
       {{"APP_NAME", app.Name},
        {"MATCH_BRANCH", matchBranch},
        {"APP_IDENTIFIER", app.iOSBundleID},
        {"ANDROID_IDENTIFIER", app.AndroidAppId},
        {"PROJECT_KEY", "workspace"},
        {"PROJECT_PATH", "./Builds/iOS/Game.xcworkspace"},
        {"ANDROID_STORE_FILE", storeFile},
        {"ANDROID_JSON_KEY", workspace + "/android_account_key/private_key.json"},
        {"ANDROID_STORE_PASSWORD", engine::Settings::Get("keystorePassword").AsText()},
        {"KEY_STORE_NAME", app.KeyStoreName},
        {"KEY_STORE_PASSWORD", app.KeyStorePass}});
}

void FastlaneFileGenerator::CreateAppFile(const std::string& appId, const std::string& appleId,
                                          const std::string& itcTeamId, const std::string& teamId,
                                          const std::filesystem::path& path,
                                          const std::filesystem::path& templateFilePath) {
  Fill(templateFilePath, path,
       {{"APP_ID", appId}, {"APPLE_ID", appleId}, {"ITC_TEAM_ID", itcTeamId}, {"TEAM_ID", teamId}});
}

}  // namespace Velkor::Services::DevTools::FastFile
