// Writes the setup package fuzzer's seeds and its dictionary (the setup
// marker is joined at run time, so the dictionary is written, not kept).
// Seeds in both forms of the fuzzer's input: whole packages (first byte 0)
// of a program tour and of a web tour, and compact record lists (first
// byte 1) with records of every kind, chunked files, hostile names and a
// damaged tail.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "setup/setup_record.h"

namespace {

using namespace tour::setup;
using Bytes = std::vector<std::uint8_t>;

struct Record {
    std::string name;
    int length;   // as stored; the data may be shorter
    int kind;     // 0..3
    int panoramas;
    std::string data;
};

void put_record(Bytes& out, const Record& r) {
    out.push_back(static_cast<std::uint8_t>(r.name.size()));
    out.insert(out.end(), r.name.begin(), r.name.end());
    out.push_back(static_cast<std::uint8_t>(r.length & 0xFF));
    out.push_back(static_cast<std::uint8_t>((r.length >> 8) & 0xFF));
    out.push_back(static_cast<std::uint8_t>(r.kind));
    out.push_back(static_cast<std::uint8_t>(r.panoramas));
    out.insert(out.end(), r.data.begin(), r.data.end());
}

Bytes compact(const std::vector<Record>& records, std::string_view tail = {}) {
    Bytes out{1};
    for (const auto& r : records) put_record(out, r);
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

// A whole package: a short installer stand-in, the marker, the records.
Bytes whole(const std::vector<Record>& records) {
    Bytes out{0};
    const std::string installer = "installer";
    const std::string marker = setup_marker();
    out.insert(out.end(), installer.begin(), installer.end());
    out.insert(out.end(), marker.begin(), marker.end());
    RecordBytes record;
    for (const auto& r : records) {
        encode_record(r.name, std::span(reinterpret_cast<const std::uint8_t*>(r.data.data()), r.data.size()), r.kind,
                      r.panoramas, record);
        out.insert(out.end(), record.begin(), record.end());
    }
    return out;
}

bool save(const std::string& path, const Bytes& b) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: setup_fuzz_seeds SEED_FOLDER DICTIONARY\n");
        return 2;
    }
    const std::string dir = argv[1];
    const std::vector<Record> program_tour = {
        {"Lighthouse.exe", 12, 0, 0, "ELF program!"},
        {"Lighthouse.spd", 5, 0, 0, "MZp.."},
        {"OBJ\\door.jpg", 4, 0, 0, "\xFF\xD8\xFF\xE0"},
        {"SOUND\\sea.wav", 4, 0, 0, "RIFF"},
    };
    const std::vector<Record> web_tour = {
        {"index.html", 6, 2, 3, "<html>"},
        {"config.xml", 5, 2, 3, "<xml>"},
        {"Panoramas\\PANO1\\front.jpg", 3, 2, 3, "jpg"},
        {"Thumb\\1.jpg", 3, 2, 3, "jpg"},
        {"Sound\\bg.mp3", 3, 2, 3, "ID3"},
    };
    bool ok = save(dir + "/whole_program", whole(program_tour)) && save(dir + "/whole_web", whole(web_tour)) &&
              save(dir + "/program", compact(program_tour)) && save(dir + "/web", compact(web_tour));
    // A file of two chunks, the last one short, and at the end a record
    // that claims more bytes than a chunk holds (the compact form takes a
    // record's data from the input, so only the last may claim more).
    ok = ok && save(dir + "/chunked", compact({{"Tour.exe", 32767, 0, 0, std::string(32767, 'c')},
                                                {"Tour.exe", 9, 0, 0, "last part"},
                                                {"OBJ\\big.avi", 0xFFFF, 0, 0, "x"}}));
    // Names an installer must refuse or keep inside the tour folder.
    ok = ok && save(dir + "/names", compact({{"Tour.scr", 3, 0, 0, "scr"},
                                              {"..\\..\\escape.txt", 3, 0, 0, "out"},
                                              {"/etc/absolute", 3, 0, 0, "abs"},
                                              {"C:\\drive.txt", 3, 0, 0, "drv"},
                                              {"OBJ\\..\\..\\up.txt", 3, 0, 0, "up"},
                                              {"a\\\\b\\.\\c .txt", 3, 0, 0, "dot"},
                                              {"", 3, 0, 0, "nameless"}}));
    // Kinds 1 and 3, a web tour of 201 panoramas, a negative count, and
    // bytes after the last whole record.
    ok = ok && save(dir + "/kinds", compact({{"tour.htm", 4, 2, 200, "page"},
                                              {"odd.bin", 3, 1, 0, "one"},
                                              {"odd2.bin", 5, 3, 255, "three"}},
                                             "damaged tail"));
    ok = ok && save(dir + "/web_too_many", compact({{"index.html", 4, 2, 201, "page"}}));
    std::ofstream dict(argv[2]);
    dict << "# The setup marker and the names a setup package holds (written at build time).\n"
         << "marker=\"" << setup_marker() << "\"\n"
         << "separator=\"\\\\\"\nup=\"..\\\\\"\nslash=\"/\"\nexe=\".exe\"\nscr=\".scr\"\nhtml=\".html\"\n"
         << "htm=\".htm\"\nobj=\"OBJ\\\\\"\nsound=\"Sound\\\\\"\npanoramas=\"Panoramas\\\\PANO\"\n"
         << "thumb=\"Thumb\\\\\"\nmax_length=\"\\xFF\\x7F\"\nweb_kind=\"\\x02\"\n";
    return ok && dict ? 0 : 1;
}
