#include "treasure/records.h"

#include "console/console.h"
#include "treasure/treasure_request.h"

namespace treasure {

bool cursed_row(std::string_view row_name) { return !row_name.empty() && row_name.back() == '*'; }

ItemText::ItemText(console::Console& con, TreasureRequest& t) : con_(con) {
    if (t.records == nullptr) return;
    t.records->magic.emplace_back();
    item_ = &t.records->magic.back();
    item_->category = t.category;
}

void ItemText::add(std::string_view text) {
    con_.out_text(text);
    if (item_ != nullptr) item_->name += text;
}

}  // namespace treasure
