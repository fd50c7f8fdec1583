// The same work as `talewright roll 10*3D6 --count N`: ten rolls of 3d6 each
// on a line, an empty line, their total, results set off by an empty line,
// all written to standard output.
const { DiceRoll } = require('@dice-roller/rpg-dice-roller');

const count = Number(process.argv[2] || 100000);
const parts = [];
for (let i = 0; i < count; ++i) {
  let text = i > 0 ? '\n' : '';
  let total = 0;
  for (let r = 0; r < 10; ++r) {
    const roll = new DiceRoll('3d6');
    total += roll.total;
    text += roll.total + '\n';
  }
  text += '\nTOTAL - ' + total + '\n';
  parts.push(text);
  if (parts.length === 1000) {
    process.stdout.write(parts.join(''));
    parts.length = 0;
  }
}
process.stdout.write(parts.join(''));
