/*
 * Holds the table that maps each subcommand name to its handler, with its usage line and help
 * text. Each handler is declared here and defined elsewhere. They all share one signature: the
 * run's context and the arguments after the subcommand name, returning an int. The table is built
 * once on first use and handed out by reference, so every caller sees the same entries in the same
 * order.
 */
#include "cli/Cli.h"

// Every subcommand, in the order --help lists them. Each lives in a file of its own.
namespace cli {

// Declaration order does not matter; the order of entries in the table below decides what --help
// shows, so scales and scale come after chords there.
int cmdInterpret(Contexto&, const std::vector<std::string>&);
int cmdNameCode(Contexto&, const std::vector<std::string>&);
int cmdTranspose(Contexto&, const std::vector<std::string>&);
int cmdInstruments(Contexto&, const std::vector<std::string>&);
int cmdGenerate(Contexto&, const std::vector<std::string>&);
int cmdFingers(Contexto&, const std::vector<std::string>&);
int cmdScales(Contexto&, const std::vector<std::string>&);
int cmdScale(Contexto&, const std::vector<std::string>&);
int cmdChords(Contexto&, const std::vector<std::string>&);
int cmdChord(Contexto&, const std::vector<std::string>&);
int cmdRecognize(Contexto&, const std::vector<std::string>&);
int cmdName(Contexto&, const std::vector<std::string>&);
int cmdDevices(Contexto&, const std::vector<std::string>&);
int cmdPlay(Contexto&, const std::vector<std::string>&);
int cmdPlayScale(Contexto&, const std::vector<std::string>&);
int cmdSheetChords(Contexto&, const std::vector<std::string>&);
int cmdSheetTranspose(Contexto&, const std::vector<std::string>&);
int cmdSheetConvert(Contexto&, const std::vector<std::string>&);
int cmdSheetCapo(Contexto&, const std::vector<std::string>&);

// A function-local static, initialised once on the first call (thread-safe since C++11). It lives
// until the program ends, so the returned reference never dangles. Each entry holds the name, the
// argument synopsis, the one-line description and the handler. Note that "fingers" uses --frets
// for a fret pattern and --fret-count for the count, unlike the instrument option --frets, which
// is a fret count.
const std::vector<Subcomando>& subcomandos() {
    static const std::vector<Subcomando> lista = {
        {"interpret", "SYMBOL", "read a chord symbol: its code, canonical name, root, bass, degrees and notes", cmdInterpret},
        {"name-code", "CODE", "the canonical name of a chord code", cmdNameCode},
        {"transpose", "SYMBOL SEMITONES DIRECTION", "transpose a chord symbol (DIRECTION 0 up, 1 down)", cmdTranspose},
        {"instruments", "", "the instrument list, built-ins first: strings, frets, span, sound, tuning", cmdInstruments},
        {"generate", "SYMBOL [--instrument INDEX | --tuning \"PITCHES\" [--frets N] [--span N]]",
         "every playable fingering of a chord in the generator's order, with its pitches", cmdGenerate},
        {"fingers", "--frets \"F F ...\" [--fret-count N]", "the finger assignments of a fret pattern, best first",
         cmdFingers},
        {"chords", "", "the ready-made chord list, in list order", cmdChords},
        {"chord", "SYMBOL [--instrument INDEX | --tuning \"PITCHES\" [--frets N] [--span N]]",
         "select a chord as the program does; every fingering it steps through, with its pitches", cmdChord},
        {"recognize", "--pitches \"P P ...\" --root PITCH",
         "the chord code and canonical name of sounding pitches (-1 = string not played)", cmdRecognize},
        {"name", "--pitches \"P P ...\" [--root PITCH]",
         "name sounding pitches as the neck does, in the chord list's own wording", cmdName},
        {"scales", "", "the scale names of the language's scale file, in file order", cmdScales},
        {"scale", "(--name NAME | --offsets \"0 2 4 ...\") --key KEY [--instrument INDEX | --tuning \"PITCHES\" [--frets N]]",
         "every position of a scale in a key (0-11 or a key name), easiest first", cmdScale},
        {"devices", "", "the MIDI output devices in device order (0, also -1: the built-in synthesizer)", cmdDevices},
        {"play", "SYMBOL [--instrument INDEX | --tuning \"PITCHES\" [--frets N] [--span N]] [--device N | --wav FILE]",
         "strum the chord's first fingering, 160 ms per string, to a MIDI device or into a WAV file", cmdPlay},
        {"play-scale",
         "(--name NAME | --offsets \"0 2 4 ...\") --key KEY [--position I] [--tempo MS] [--instrument INDEX | "
         "--tuning \"PITCHES\" [--frets N]] [--device N | --wav FILE]",
         "play a scale position (I from 0, easiest first) note by note, 1000 ms or MS per note", cmdPlayScale},
        {"sheet-chords", "[--format auto|text|chordpro] [--capo K] [--utf8]",
         "read a chord sheet on standard input: each line's kind (chord or lyric) and the chords an import takes; "
         "with --capo the shapes that play them with the capo at fret K",
         cmdSheetChords},
        {"sheet-transpose",
         "DIRECTION [--steps N] [--format auto|text|chordpro] [--spelling key|direction] [--capo K] [--utf8]",
         "transpose a chord sheet from standard input N semitones (default 1; DIRECTION 0 up, 1 down); "
         "chords keep their columns; --spelling key writes flats in flat keys; --capo then writes the shapes "
         "that play the transposed song with the capo at fret K, and a capo line",
         cmdSheetTranspose},
        {"sheet-convert", "--to chordpro|text [--format auto|text|chordpro] [--capo K] [--utf8]",
         "convert a chord sheet from standard input between chords over lyrics and ChordPro; --capo K writes "
         "the shapes for a capo at fret K and the capo line ({capo: K})",
         cmdSheetConvert},
        {"sheet-capo", "[--utf8]",
         "rate each capo position from 0 to 7 for the chord sheet on standard input, best first: how many of its "
         "chords become open-position guitar shapes",
         cmdSheetCapo},
    };
    return lista;
}

}  // namespace cli
