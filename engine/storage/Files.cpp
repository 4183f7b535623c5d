#include "storage/Files.h"

#include "storage/BackgroundWrites.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace engine {
namespace {

fs::path packageRoot;
fs::path writableRoot;
std::function<bool(WriteStep)> writeGate;

fs::path below(const fs::path& root, std::string_view path)
{
    const fs::path relative = fs::path(path).lexically_normal();
    const bool staysInside = !relative.empty() && relative.is_relative() && *relative.begin() != ".." &&
                             path.find('\0') == std::string_view::npos;
    return staysInside && !root.empty() ? root / relative : fs::path();
}

fs::path withSuffix(fs::path file, const char* suffix)
{
    return file += suffix;
}

bool isRegularFile(const fs::path& file)
{
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

} // namespace

void setPackageRoot(fs::path folder)
{
    packageRoot = std::move(folder);
}

void setWritableRoot(fs::path folder)
{
    writableRoot = std::move(folder);
}

fs::path packagedPath(std::string_view path)
{
    return below(packageRoot, path);
}

bool packagedFileExists(std::string_view path)
{
    return isRegularFile(packagedPath(path));
}

std::optional<std::string> readPackagedFile(std::string_view path)
{
    return readFile(packagedPath(path));
}

fs::path writablePath(std::string_view path)
{
    return below(writableRoot, path);
}

bool writableFileExists(std::string_view path)
{
    awaitBackgroundWrites();
    return isRegularFile(writablePath(path));
}

std::optional<std::string> readWritableFile(std::string_view path)
{
    awaitBackgroundWrites();
    return readFile(writablePath(path));
}

bool writeWritableFile(std::string_view path, std::string_view content)
{
    awaitBackgroundWrites(); // which would otherwise land after this one
    return replaceFile(writablePath(path), content);
}

bool setWritableFileAside(std::string_view path)
{
    const fs::path file = writablePath(path);
    if (file.empty())
        return false;
    // What was set aside before is not overwritten either.
    fs::path aside = withSuffix(file, ".damaged");
    for (int number = 2; isRegularFile(aside); ++number)
        aside = withSuffix(file, ".damaged").concat(std::to_string(number));
    return ::rename(file.c_str(), aside.c_str()) == 0;
}

std::optional<std::string> readFile(const fs::path& file)
{
    if (!isRegularFile(file))
        return std::nullopt;
    const std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    return std::move(content).str();
}

bool replaceFile(const fs::path& file, std::string_view content)
{
    return writeAtomically(file, content, writeGate);
}

void setWriteGate(std::function<bool(WriteStep)> gate)
{
    writeGate = std::move(gate);
}

} // namespace engine
