#pragma once

#include <filesystem>
#include <string>

#include "sdk/core/application/application.h"

namespace Velkor::Services::DevTools::FastFile {

/// Writes the release lanes' two files from templates. A template must keep each {{KEY}} within double
/// quotes: values are escaped for those. The files hold passwords, so only their owner can read them. Both
/// throw when a file fails.
class FastlaneFileGenerator {
 public:
  static void CreateFastFile(const Application& app, const std::string& matchBranch,
                             const std::filesystem::path& fastFilePath,
                             const std::filesystem::path& templateFilePath);
  static void CreateAppFile(const std::string& appId, const std::string& appleId,
                            const std::string& itcTeamId, const std::string& teamId,
                            const std::filesystem::path& path, const std::filesystem::path& templateFilePath);
};

}  // namespace Velkor::Services::DevTools::FastFile
