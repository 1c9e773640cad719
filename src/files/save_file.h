#pragma once
// How every file of the program is written: the new contents go to a temporary file beside the
// file they replace and take its place in one rename, once every byte has reached the disk. A
// failure at any point, a killed process included, leaves the old file as it was.
//
// Only a regular file is replaced, after its symlinks are followed: a symlink stays a symlink and
// its target gets the new contents (the temporary goes beside the target, in its folder). A
// FIFO, a device, a directory, a socket or a symlink loop is never opened, waited on or replaced,
// and neither is a file the user may not write (renaming over it would get round that).
//
// The temporary's name follows from the target's name alone, is short whatever the target's
// length, and is of a form no user file has; so the next save of the same file removes a
// temporary a killed save left behind, and nothing else.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>

namespace vimra {

enum class SaveOutcome : std::uint8_t {
    Saved,
    NotRegular,    // the name leads to something that is not a regular file
    ReadOnly,      // the file exists and may not be written
    NoAccess,      // the folder may not be written
    CannotCreate,  // no such folder, a name too long, or the temporary cannot be made
    CannotWrite,   // a write, the flush to the disk or the rename failed
};

class SaveFile {
public:
    explicit SaveFile(QString path);
    ~SaveFile();  // an uncommitted temporary goes
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    // Checks the target and creates the temporary, with the old file's permissions and owner.
    SaveOutcome open();
    // The file replaced: the path given with its symlinks followed. Set by open().
    const QString& target() const { return target_; }
    // Whether target() existed at open().
    bool replaces() const { return replaces_; }

    // Appends to the temporary; false from the first write that fails (a short write that cannot
    // be completed included) on, and commit() then fails too.
    bool write(QByteArrayView bytes);

    // Flushes the temporary to the disk, closes it and renames it over the target.
    SaveOutcome commit();

private:
    void discard();

    QString path_;
    QString target_;
    QByteArray native_target_;
    QByteArray native_temporary_;
    int fd_ = -1;
    bool replaces_ = false;
    bool failed_ = false;
    bool created_ = false;
};

// The whole of `bytes` as the new contents of `path`.
SaveOutcome save_whole_file(const QString& path, QByteArrayView bytes);

// The run-time error a report or a picture names for `outcome`: 0 when saved, 70 when the folder
// may not be written, 57 when the writing failed, 75 otherwise.
int save_error_number(SaveOutcome outcome);

}  // namespace vimra
