// The (R) entry: "ROLL WHAT DICE ( <#*>#D#<+#> )?", then the rolls.
#pragma once

namespace run {
struct Session;
}

namespace dialogs {

void roll_dice_dialog(run::Session& s);

}  // namespace dialogs
