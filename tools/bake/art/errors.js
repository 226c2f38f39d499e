/** A fault in a source file, which the artist can mend from its one line. */
export class SourceError extends Error {
  constructor(file, problem) {
    super(`${file}: ${problem}`);
  }
}

/** Runs a command, and turns a fault in a source into one line and a failing exit code. */
export async function runCommand(command) {
  try {
    await command(process.argv.slice(2));
  } catch (error) {
    if (!(error instanceof SourceError)) throw error;
    console.error(error.message);
    process.exit(1);
  }
}
