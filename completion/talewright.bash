# bash completion for talewright(1): the commands, their options, and the
# words the options and operands take. The words are those of the program's
# own argument declaration (`talewright --completion-words`), which the tests
# hold this file to.

_talewright() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=""
    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
    local commands="roll gems jewellery magic hoard character"
    local options="--count --force --format --help --name --quiet --save --seed --supplement --version -V -h -q"
    COMPREPLY=()

    # The values of the options that take one.
    case $prev in
        --format) COMPREPLY=($(compgen -W "text json" -- "$cur")); return ;;
        --save) COMPREPLY=($(compgen -d -- "$cur")); return ;;
        --class) COMPREPLY=($(compgen -W "CLERIC DRUID FIGHTER PALADIN RANGER MAGIC-USER ILLUSIONIST THIEF ASSASSIN MONK CAVALIER BARBARIAN" -- "$cur")); return ;;
        --classes) COMPREPLY=($(compgen -W "CLERIC/FIGHTER CLERIC/FIGHTER/MAGIC-USER CLERIC/RANGER CLERIC/MAGIC-USER CLERIC/THIEF CLERIC/ASSASSIN FIGHTER/MAGIC-USER FIGHTER/ILLUSIONIST FIGHTER/THIEF FIGHTER/ASSASSIN FIGHTER/MAGIC-USER/THIEF MAGIC-USER/THIEF ILLUSIONIST/THIEF" -- "$cur")); return ;;
        --race) COMPREPLY=($(compgen -W "DWARF ELF GNOME HALF-ELF HALFLING HALF-ORC HUMAN" -- "$cur")); return ;;
        --subrace) COMPREPLY=($(compgen -W "HAIRFOOT TALLFELLOW STOUT DARK GRAY HIGH" -- "$cur")); return ;;
        --sex) COMPREPLY=($(compgen -W "MALE FEMALE" -- "$cur")); return ;;
        --alignment) COMPREPLY=($(compgen -W "LAWFUL-GOOD NEUTRAL-GOOD CHAOTIC-GOOD LAWFUL-NEUTRAL NEUTRAL CHAOTIC-NEUTRAL LAWFUL-EVIL NEUTRAL-EVIL CHAOTIC-EVIL" -- "$cur")); return ;;
        --count|--seed|--name|--scores|--level) return ;;
    esac

    # The command given so far, and the operands after it.
    local command="" operands=0 i word
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        case $word in
            --count|--seed|--name|--scores|--level|--format|--save|--class|--classes|--race|--subrace|--sex|--alignment)
                ((i++)) ;;
            -*) ;;
            *) if [[ -z $command ]]; then command=$word; else ((operands++)); fi ;;
        esac
    done
    [[ $command == jewelry ]] && command=jewellery

    if [[ $cur == -* ]]; then
        local own=""
        case $command in
            gems|jewellery) own="--detailed" ;;
            character) own="--accept --alignment --class --classes --level --race --scores --sex --subrace" ;;
        esac
        COMPREPLY=($(compgen -W "$options $own" -- "$cur"))
        return
    fi
    case $command in
        "") COMPREPLY=($(compgen -W "$commands" -- "$cur")) ;;
        magic) ((operands == 0)) && COMPREPLY=($(compgen -W "potions scrolls rings rods misc-magic armour swords misc-weapons" -- "$cur")) ;;
        hoard) ((operands == 0)) && COMPREPLY=($(compgen -W "A B C D E F G H I J K L M N O P Q R S T U V W X Y Z" -- "$cur")) ;;
    esac
}
complete -F _talewright talewright
