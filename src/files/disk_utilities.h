// The main menu's disk utilities: change the save directory, format a disk.
#pragma once

namespace run {
struct Session;
}

namespace files {

void change_save_directory(run::Session& s);
void format_data_disk(run::Session& s);

}  // namespace files
