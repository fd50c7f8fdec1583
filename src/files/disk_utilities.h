// The main menu's disk utilities: change the save directory, format a disk.
#pragma once

namespace app {
struct Session;
}

namespace files {

void change_save_directory(app::Session& s);
void format_data_disk(app::Session& s);

}  // namespace files
