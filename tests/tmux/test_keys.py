"""One key press is one key, in a real terminal under the four terminal
types users run us in: Alt-keys, the keypad's application sequences,
function and modified keys, and a malformed UTF-8 byte, at the main menu,
the dice prompt, a name prompt and in the editor; any key ends the title
screen; keys typed while the terminal is too small are held, not lost."""
import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402

PROGRAM = os.path.abspath(sys.argv[1])
TERMS = ["xterm-256color", "tmux-256color", "screen", "linux"]

# Raw bytes as the terminal sends them, whatever TERM says.
KEYS = {
    "M-q": "1b 71", "M-x": "1b 78", "M-u": "1b 75", "M-z": "1b 7a",
    "KP1": "1b 4f 71", "KP5": "1b 4f 75", "KP8": "1b 4f 78", "KPEnter": "1b 4f 4d",
    "F11": "1b 5b 32 33 7e", "F12": "1b 5b 32 34 7e", "S-F1": "1b 5b 31 3b 32 50",
    "C-Up": "1b 5b 31 3b 35 41", "S-Left": "1b 5b 31 3b 32 44",
    "bad-byte-8": "ff 38",
}

# What each key gives where text is typed: its character, "" when it is
# swallowed, "Enter" for keypad Enter.
TYPED = {
    "M-q": "", "M-x": "", "M-u": "", "M-z": "", "KP1": "1", "KP5": "5", "KP8": "8",
    "F11": "", "S-Left": "", "C-Up": "", "bad-byte-8": "8",
}


def press(s, *names):
    for name in names:
        s._tmux("send-keys", "-H", *KEYS[name].split())


def each_term(body):
    for term in TERMS:
        try:
            body(term)
        except Exception as e:
            raise harness.Failure("under TERM=%s: %s" % (term, e))


def press_table(s):
    """Every key of the table that types or is swallowed, in its order."""
    press(s, *TYPED)


TYPED_TEXT = "".join(TYPED.values())  # what the table types: keypad 1, 5, 8 and the 8 after the bad byte


def test_main_menu_ignores_every_key_it_has_no_letter_for():
    def body(term):
        with harness.Session(PROGRAM, term=term) as s:
            harness.to_main_menu(s)
            press_table(s)
            press(s, "KPEnter", "F12", "S-F1")
            s.keys("u")  # the one key that acts
            s.wait_text(11, 21, "(U)SE VORNHALT:Y")
            time.sleep(0.2)
            assert s.line(11).strip() == "(U)SE VORNHALT:Y", s.dump()
            assert s.line(13).strip() == "(X) EXTRA LINE FEED:N", s.dump()
            s.keys("q")
            assert s.wait_exit() == 0
    each_term(body)


def test_dice_prompt_types_keypad_digits_and_keypad_enter_rolls():
    def body(term):
        with harness.Session(PROGRAM, term=term) as s:
            harness.to_main_menu(s)
            s.keys("r")
            prompt = "ROLL WHAT DICE ( <#*>#D#<+#> )?"
            s.wait_text(22, 1, prompt)
            # The table's keys, in three groups around the typed D and +.
            press(s, "M-q", "M-x", "M-u", "M-z", "KP1")
            s.type("D")
            press(s, "KP5", "F11", "S-Left", "C-Up")
            s.type("+")
            press(s, "KP8", "bad-byte-8")
            s.wait_text(22, 1, prompt + "1D5+88")
            press(s, "KPEnter")  # Enter: rolls, does not leave the prompt
            s.wait_text(25, 76, "<CR>")
            roll = int(s.line(22))
            assert 89 <= roll <= 93, roll
            s.keys("Enter")
            # A lone Escape still means back.
            s.keys("r")
            s.wait_text(22, 1, prompt)
            s.keys("Escape")
            s.wait_for(lambda: s.line(22) == "", "the dice prompt left by Escape")
            s.wait_text(15, 21, "(Q)UIT TALEWRIGHT #2")
            s.keys("q")
            assert s.wait_exit() == 0
    each_term(body)


def test_name_prompt_and_editor_take_one_key_per_press():
    def body(term):
        with tempfile.TemporaryDirectory(prefix="tw-keys-") as work:
            with harness.Session(PROGRAM, cwd=work, term=term) as s:
                harness.to_main_menu(s)
                harness.gems_in_editor(s, 2)
                first = s.line(1)
                # In the editor: swallowed keys neither move nor insert, keypad
                # digits and the 8 after a bad byte are typed, keypad Enter
                # breaks the line.
                press_table(s)
                s.wait_text(1, 1, TYPED_TEXT + first[:20])
                s.wait_for(lambda: s.cursor()[:2] == (len(TYPED_TEXT) + 1, 1), "cursor after the typed keys")
                press(s, "KPEnter")
                s.wait_text(2, 1, first)
                assert s.line(1) == TYPED_TEXT, s.dump()
                harness.to_save_prompt(s)
                s.type("A")
                press_table(s)
                s.wait_text(23, 1, "A" + TYPED_TEXT)
                press(s, "KPEnter")
                s.wait_text(22, 1, "PRINT THIS TREASURE(Y/N)?")
                s.keys("n")
                s.wait_text(14, 21, "(Q)UIT")
                assert os.listdir(work) == ["A%s.TRS" % TYPED_TEXT], os.listdir(work)
                harness.quit_from_submenu(s)
    each_term(body)


def test_any_key_ends_the_title_and_only_the_title():
    def body(term):
        for name in ["F11", "F12", "S-F1", "C-Up", "S-Left", "M-q", "KP5"]:
            with harness.Session(PROGRAM, term=term) as s:
                s.wait_text(11, 34, "TALEWRIGHT #2")
                press(s, name)
                try:
                    s.wait_text(1, 37, "CREDITS", timeout=3)
                except harness.Failure:
                    raise harness.Failure("%s left the title showing" % name)
                time.sleep(0.3)  # nothing of the key may reach the credits screen
                assert s.line(1).strip() == "CREDITS", "%s went on past the credits:\n%s" % (name, s.dump())
                s.keys("Space")
                s.wait_text(8, 21, "(C)HARACTER GENERATION")
                s.keys("q")
                assert s.wait_exit() == 0
    for term in ["xterm-256color", "screen"]:
        try:
            body(term)
        except Exception as e:
            raise harness.Failure("under TERM=%s: %s" % (term, e))


# Keys no terminal description names, under every terminal type we know,
# vt100's too (which has no CSI keys of its own at all): each is swallowed
# whole, never Escape and its tail typed as text.
UNKNOWN_TERMS = ["vt100", "linux", "screen", "xterm", "xterm-256color", "tmux-256color"]
UNKNOWN = {
    "S-Tab": "1b 5b 5a", "C-F1": "1b 5b 31 3b 35 50", "paste-start": "1b 5b 32 30 30 7e",
    "paste-end": "1b 5b 32 30 31 7e", "SS3-F1": "1b 4f 50", "S-Del": "1b 5b 33 3b 32 7e",
    "M-S-Tab": "1b 1b 5b 5a",
}


def press_unknown_then_digits(s):
    """Each unknown sequence, then a digit of its own: the digits are what
    must arrive."""
    digits = ""
    for i, sequence in enumerate(UNKNOWN.values()):
        s._tmux("send-keys", "-H", *sequence.split())
        digits += str(i + 1)
        s.type(str(i + 1))
    return digits


def test_unknown_sequences_are_swallowed_under_every_terminal_type():
    def body(term):
        with harness.Session(PROGRAM, term=term) as s:
            harness.to_main_menu(s)
            s.keys("r")
            prompt = "ROLL WHAT DICE ( <#*>#D#<+#> )?"
            s.wait_text(22, 1, prompt)
            digits = press_unknown_then_digits(s)
            s.wait_text(22, 1, prompt + digits)
            time.sleep(0.2)
            assert s.line(22) == prompt + digits, s.dump()
            # A lone Escape still means back.
            s.keys("Escape")
            s.wait_for(lambda: s.line(22) == "", "the dice prompt left by Escape")
            s.wait_text(15, 21, "(Q)UIT TALEWRIGHT #2")
            s.keys("q")
            assert s.wait_exit() == 0
        with tempfile.TemporaryDirectory(prefix="tw-keys-") as work:
            with harness.Session(PROGRAM, cwd=work, term=term) as s:
                harness.to_main_menu(s)
                harness.gems_in_editor(s, 2)
                first = s.line(1)
                digits = press_unknown_then_digits(s)
                s.wait_text(1, 1, digits + first[:20])
                time.sleep(0.2)
                assert s.line(1) == (digits + first)[:80].rstrip(), s.dump()
                harness.leave_editor_unkept(s)
                harness.quit_from_submenu(s)
    for term in UNKNOWN_TERMS:
        try:
            body(term)
        except Exception as e:
            raise harness.Failure("under TERM=%s: %s" % (term, e))


def test_keys_typed_while_too_small_are_held_until_a_resize():
    with harness.Session(PROGRAM, width=60, height=20) as s:
        s.wait_anywhere("THIS ONE HAS 60X20.")
        s.keys("Space", "Space", "u")  # title, credits, then the switch: blind
        time.sleep(0.3)
        s._tmux("resize-window", "-x", "80", "-y", "25")
        s.wait_text(11, 21, "(U)SE VORNHALT:Y")
        s.keys("q")
        assert s.wait_exit() == 0


if __name__ == "__main__":
    harness.run([test_main_menu_ignores_every_key_it_has_no_letter_for,
                 test_dice_prompt_types_keypad_digits_and_keypad_enter_rolls,
                 test_name_prompt_and_editor_take_one_key_per_press,
                 test_any_key_ends_the_title_and_only_the_title,
                 test_unknown_sequences_are_swallowed_under_every_terminal_type,
                 test_keys_typed_while_too_small_are_held_until_a_resize])
