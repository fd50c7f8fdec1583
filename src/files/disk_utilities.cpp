// Placeholder until the disk utilities land.
#include "files/disk_utilities.h"

#include "app/session.h"

namespace files {

void change_save_directory(app::Session&) {}
void format_data_disk(app::Session&) {}

}  // namespace files
