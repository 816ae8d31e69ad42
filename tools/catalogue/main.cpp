// tavik-catalogue-compiler OUTPUT.cpp kokugo.tsv sugaku.tsv rika.tsv shakai.tsv
//                          eigo.tsv overall.tsv record.tsv
// Checks every catalogue file and writes the compiled-in tables. Any fault
// is printed as "file:line: message" and the output is not written.
#include "CatalogueParser.h"
#include "CatalogueSource.h"

#include <fstream>
#include <iostream>
#include <sstream>

using tavik::tools::CatalogueParser;

namespace {

// Reads the whole file in binary mode, so its bytes reach the parser unchanged; false only when
// the file cannot be opened.
bool ReadFile(const std::string &path, std::string &content)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    content = buffer.str();
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // Nine arguments: the program itself, the output path and the seven catalogue files in a fixed
    // order.
    if (argc != 9) {
        std::cerr << "usage: " << argv[0]
                  << " OUTPUT.cpp kokugo.tsv sugaku.tsv rika.tsv shakai.tsv eigo.tsv"
                     " overall.tsv record.tsv\n";
        return 2;
    }
    std::array<std::vector<tavik::tools::ParsedEntry>, 5> subjects;
    std::vector<tavik::tools::ParsedEntry> flagged[2];
    bool ok = true;
    // Arguments 2 to 6 are the subject files, numbered 1 to 5 as i - 1. For example, eigo.tsv at i
    // = 6 is subject 5 and goes into subjects[4]. Argument 7 is overall and argument 8 is record,
    // landing in flagged[0] and flagged[1].
    for (int i = 2; i < argc; ++i) {
        const std::string path = argv[i];
        const bool subject = i < 7;
        const CatalogueParser::Kind kind = subject  ? CatalogueParser::Kind::Subject
                                           : i == 7 ? CatalogueParser::Kind::Overall
                                                    : CatalogueParser::Kind::Record;
        CatalogueParser parser(kind, subject ? i - 1 : 0, path);
        std::string content;
        if (!ReadFile(path, content)) {
            std::cerr << path << ": cannot be read\n";
            ok = false;
            continue;
        }
        if (!parser.Parse(content)) {
            for (const std::string &error : parser.Errors())
                std::cerr << error << '\n';
            ok = false;
        }
        if (subject)
            subjects[static_cast<std::size_t>(i - 2)] = parser.Entries();
        else
            flagged[i - 7] = parser.Entries();
    }
    // Every file is checked before this, so all faults are reported at once. Any fault leaves the
    // output file untouched.
    if (!ok)
        return 1;
    std::ofstream out(argv[1], std::ios::binary);
    out << tavik::tools::CatalogueSource::Generate(subjects, flagged[0], flagged[1]);
    // Exits with 1 if the stream failed while writing.
    return out ? 0 : 1;
}
