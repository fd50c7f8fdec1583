# bash completion for talewright                          -*- shell-script -*-
#
# Completes the batch commands, their options and the words the options take:
# magic item categories, classes and combinations, races, subraces, sexes,
# alignments and treasure-type letters; after help, the command names. The words are those the program's
# argument declaration gives (`talewright --completion-words`, which the
# tests hold this file to); the program takes them in any letter case, and a word typed
# in lower case is completed to the upper-case form the program shows.

_talewright_commands="roll gems jewellery magic hoard character help"
# The commands that help tells about.
_talewright_help_commands="roll gems jewellery magic hoard character"
_talewright_options="--count --index --seed --supplement --save --name --force --format --quiet --help --version -h -q -V"
_talewright_valuable_options="--detailed"
_talewright_character_options="--class --classes --race --subrace --sex --scores --accept --level --alignment"
# Options followed by a value of their own.
_talewright_valued="--count --index --seed --save --name --format --class --classes --race --subrace --sex --scores --level --alignment"

_talewright_categories="potions scrolls rings rods misc-magic armour swords misc-weapons"
_talewright_classes="CLERIC DRUID FIGHTER PALADIN RANGER MAGIC-USER ILLUSIONIST THIEF ASSASSIN MONK CAVALIER BARBARIAN"
_talewright_combinations="CLERIC/FIGHTER CLERIC/FIGHTER/MAGIC-USER CLERIC/RANGER CLERIC/MAGIC-USER CLERIC/THIEF
CLERIC/ASSASSIN FIGHTER/MAGIC-USER FIGHTER/ILLUSIONIST FIGHTER/THIEF FIGHTER/ASSASSIN FIGHTER/MAGIC-USER/THIEF
MAGIC-USER/THIEF ILLUSIONIST/THIEF"
_talewright_races="DWARF ELF GNOME HALF-ELF HALFLING HALF-ORC HUMAN"
_talewright_subraces="HAIRFOOT TALLFELLOW STOUT DARK GRAY HIGH"
_talewright_sexes="MALE FEMALE"
_talewright_alignments="LAWFUL-GOOD NEUTRAL-GOOD CHAOTIC-GOOD LAWFUL-NEUTRAL NEUTRAL CHAOTIC-NEUTRAL
LAWFUL-EVIL NEUTRAL-EVIL CHAOTIC-EVIL"
_talewright_treasure_letters="A B C D E F G H I J K L M N O P Q R S T U V W X Y Z"

# The words of $1 that start with $2 (compared in upper case when the words
# are upper case).
_talewright_words() {
    local words=$1 cur=$2
    case $words in
        [A-Z]*) cur=${cur^^} ;;
        *) cur=${cur,,} ;;
    esac
    local IFS=$' \t\n'
    COMPREPLY=($(compgen -W "$words" -- "$cur"))
}

_talewright_value() {
    local option=$1 cur=$2
    case $option in
        --save) COMPREPLY=($(compgen -d -- "$cur")) ;;
        --format) _talewright_words "text json" "$cur" ;;
        --class) _talewright_words "$_talewright_classes" "$cur" ;;
        --classes) _talewright_words "$_talewright_combinations" "$cur" ;;
        --race) _talewright_words "$_talewright_races" "$cur" ;;
        --subrace) _talewright_words "$_talewright_subraces" "$cur" ;;
        --sex) _talewright_words "$_talewright_sexes" "$cur" ;;
        --alignment) _talewright_words "$_talewright_alignments" "$cur" ;;
        *) COMPREPLY=() ;;  # a number, a name, scores or levels: nothing to offer
    esac
}

_talewright() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=
    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
    COMPREPLY=()

    # --option=value: bash splits the word at the '='.
    if [[ $cur == "=" && $prev == --* ]]; then
        _talewright_value "$prev" ""
        return
    fi
    if [[ $prev == "=" ]] && ((COMP_CWORD > 1)); then
        _talewright_value "${COMP_WORDS[COMP_CWORD - 2]}" "$cur"
        return
    fi
    if [[ " $_talewright_valued " == *" $prev "* ]]; then
        _talewright_value "$prev" "$cur"
        return
    fi

    # The command and the operands before the word being completed.
    local command= operands=0 i word skip=0 options_done=0
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        if ((skip)); then
            skip=0
            continue
        fi
        if ((!options_done)); then
            if [[ $word == "--" ]]; then
                options_done=1
                continue
            fi
            if [[ $word == "=" ]]; then
                # The value of an --option=value split by bash.
                skip=1
                continue
            fi
            if [[ $word == -* ]]; then
                [[ " $_talewright_valued " == *" $word "* && ${COMP_WORDS[i + 1]} != "=" ]] && skip=1
                continue
            fi
        fi
        if [[ -z $command ]]; then
            command=$word
        else
            ((operands++))
        fi
    done

    if [[ $cur == -* ]] && ((!options_done)); then
        local options=$_talewright_options
        case $command in
            character) options+=" $_talewright_character_options" ;;
            gems|jewellery|jewelry) options+=" $_talewright_valuable_options" ;;
        esac
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
        return
    fi

    if [[ -z $command ]]; then
        COMPREPLY=($(compgen -W "$_talewright_commands" -- "$cur"))
        return
    fi
    case $command in
        help)
            ((operands == 0)) && COMPREPLY=($(compgen -W "$_talewright_help_commands" -- "$cur"))
            ;;
        magic)
            ((operands == 0)) && _talewright_words "$_talewright_categories" "$cur"
            ;;
        hoard)
            if ((operands == 0)); then
                # Letters separated by commas: complete the one after the last comma.
                local given= last=$cur
                if [[ $cur == *,* ]]; then
                    given=${cur%,*},
                    given=${given^^}
                    last=${cur##*,}
                fi
                local letter
                for letter in $_talewright_treasure_letters; do
                    [[ $letter == "${last^^}"* ]] && COMPREPLY+=("$given$letter")
                done
            fi
            ;;
    esac
}

complete -F _talewright talewright
