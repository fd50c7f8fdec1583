// Placeholder until result files land.
#include "files/result_files.h"

#include "app/session.h"

namespace files {

int choose_file_name(app::Session&, int) { return -1; }
void show_catalog(app::Session&) {}
int save_result(app::Session&) { return 0; }
void save_failed(app::Session&) {}
void edit_result(app::Session&) {}
void delete_result(app::Session&) {}

}  // namespace files
