// What a batch run's --save needs before its first result: the folder,
// made as `mkdir -p` makes it, and the numbered names of a run's results.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace files {

// How make_folders ended: done, or where and why it stopped.
struct FolderOutcome {
    bool made = true;  // the folder is there (made now or already)
    std::string at;    // when not: the path, as far as it goes, that stopped it
    int error = 0;     // errno; ENOTDIR for an entry that is there and is no folder
    // "PATH exists and is not a folder" or "cannot make the folder PATH:
    // <reason>"; empty when made.
    std::string message() const;
};

// Makes the folder `path` (relative to the process's own directory unless
// it starts with '/') and every missing folder above it, as `mkdir -p`
// does: each with the permissions 0777 less the user's umask, a folder
// above the last one given at least its owner's write and search bits so
// that the next can be made in it. Folders that are there already are
// taken as they are (a link to a folder is a folder). An entry on the way
// that is there and is no folder (a file, a link to nothing) stops it, and
// so does any failure to make one; what was made before stays.
FolderOutcome make_folders(const std::string& path);

// The longest name a result is saved under, without its extension.
inline constexpr std::size_t NAME_LIMIT = 12;
// The largest number a run gives its results: that of its last index,
// 4294967295, counted from 1.
inline constexpr std::uint64_t LARGEST_NUMBER = 4294967296ULL;

// The name of result `number` (1 to `largest`) of a run of `largest`
// numbered results: `stem`, then the number with zeros in front to the
// width of `largest`, so that every name of the run has the same length
// and they sort, as text or naturally, in the order of their numbers. The
// stem is cut at its end to leave the number its room within NAME_LIMIT
// (never inside a UTF-8 character): CHARACTER for 1,500 results gives
// CHARACTE0001 ... CHARACTE1500, for 9 CHARACTER1 ... CHARACTER9, and for
// 4,294,967,296 CH0000000001 ... CH4294967296. Numbers out of range give
// an empty name.
std::string numbered_name(std::string_view stem, std::uint64_t number, std::uint64_t largest);

// The digits of `largest`: the width numbered_name pads every number to.
int number_width(std::uint64_t largest);

}  // namespace files
