#include "storage/Files.h"

#include <cerrno>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace engine {
namespace {

fs::path packageRoot;
fs::path writableRoot;
std::function<bool(WriteStep)> writeGate;

/// Closes its file descriptor.
class OpenFile {
public:
    explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile()
    {
        if (isOpen())
            ::close(descriptor_);
    }

    bool isOpen() const { return descriptor_ >= 0; }
    bool sync() const { return ::fsync(descriptor_) == 0; }

    bool write(std::string_view bytes) const
    {
        while (!bytes.empty()) {
            const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
            if (written >= 0)
                bytes.remove_prefix(static_cast<std::size_t>(written));
            else if (errno != EINTR)
                return false;
        }
        return true;
    }

private:
    int descriptor_;
};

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

bool mayTake(WriteStep step)
{
    return !writeGate || writeGate(step);
}

bool writeAndSync(const fs::path& file, std::string_view content)
{
    if (!mayTake(WriteStep::Create))
        return false;
    ::unlink(file.c_str()); // what a killed process left behind
    const OpenFile out(::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR));
    return out.isOpen() && mayTake(WriteStep::Write) && out.write(content) && mayTake(WriteStep::Sync) &&
           out.sync();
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
    return isRegularFile(writablePath(path));
}

std::optional<std::string> readWritableFile(std::string_view path)
{
    return readFile(writablePath(path));
}

bool writeWritableFile(std::string_view path, std::string_view content)
{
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
    if (file.empty())
        return false;
    const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code reportedByTheWrite;
    fs::create_directories(folder, reportedByTheWrite);

    const fs::path temporary = withSuffix(file, ".new");
    if (!writeAndSync(temporary, content) || !mayTake(WriteStep::Rename) ||
        ::rename(temporary.c_str(), file.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    // The file is replaced by now, whatever this step says; it makes that outlast a power cut.
    if (mayTake(WriteStep::SyncFolder))
        OpenFile(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)).sync();
    return true;
}

void setWriteGate(std::function<bool(WriteStep)> gate)
{
    writeGate = std::move(gate);
}

} // namespace engine
