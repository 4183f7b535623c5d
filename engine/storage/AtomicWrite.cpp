/*
 * Writes the content to a sibling file, syncs it and renames it over the target, so the old
 * content stays in place until the rename succeeds. The steps form one short-circuiting chain: the
 * first that fails, or that the gate refuses, ends the attempt, and the sibling is removed.
 */
#include "storage/AtomicWrite.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace engine {
namespace {

/// Closes its file descriptor.
class OpenFile {
public:
    explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
    // A copy would close the same descriptor a second time.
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
        // The system may take fewer bytes than offered, so the rest is offered again: of 10 bytes
        // with 4 taken, 6 go next. A call that a signal interrupted is simply repeated.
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

} // namespace

bool writeAtomically(const fs::path& file, std::string_view content,
                     const std::function<bool(WriteStep)>& mayTake)
{
    const auto may = [&](WriteStep step) { return !mayTake || mayTake(step); };
    if (file.empty()) {
        // No system call has failed here, so errno is set by hand.
        errno = ENOENT;
        return false;
    }
    const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
    // Not looked at: if the folder is still missing, opening the temporary file fails and sets
    // errno.
    std::error_code reportedByTheWrite;
    fs::create_directories(folder, reportedByTheWrite);

    const fs::path temporary = fs::path(file) += ".new";
    const bool replaced = [&] {
        if (!may(WriteStep::Create))
            return false;
        ::unlink(temporary.c_str()); // what a killed process left behind
        // O_EXCL refuses a name that exists, even as a link, so the unlink has to come first.
        const OpenFile out(
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR));
        // Syncing before the rename keeps the name from pointing at content that has not reached
        // the disk.
        return out.isOpen() && may(WriteStep::Write) && out.write(content) && may(WriteStep::Sync) &&
               out.sync() && may(WriteStep::Rename) && ::rename(temporary.c_str(), file.c_str()) == 0;
    }();
    if (!replaced) {
        // The unlink may overwrite errno, which the caller reads.
        const int error = errno;
        ::unlink(temporary.c_str());
        errno = error;
        return false;
    }
    // The file is replaced by now, whatever this step says; it makes that outlast a power cut.
    if (may(WriteStep::SyncFolder))
        OpenFile(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)).sync();
    return true;
}

} // namespace engine
