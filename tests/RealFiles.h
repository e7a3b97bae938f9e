#pragma once
// Files other people's instruments, loggers, spreadsheets and programs wrote, kept beside the
// project (never in it: they belong to their authors). Tests that read them run when the folder
// is there and are skipped otherwise. Each file with the columns a user would fit, as its
// manifest names them, its number of data rows, and its first x and y as written.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "data/text/TableReader.h"
#include "data/text/TableSniffer.h"

struct RealFile {
    const char* name;
    std::int32_t x, y;  // columns from 1; x 0 is the row number
    std::size_t rows;
    double firstX, firstY;
};

inline constexpr const char* kRealFilesFolder = VELL_SOURCE_DIR "/../shared/data/realfiles";

// Why a test of the real files is skipped: empty when the folder is there. A clone alone has no
// such folder, and its tests pass without it.
inline std::string RealFilesMissing() {
    std::ifstream manifest(std::string(kRealFilesFolder) + "/MANIFEST.tsv");
    return manifest ? std::string() : std::string("skipped: the real files are not beside the project (") + kRealFilesFolder + ")";
}

inline constexpr RealFile kRealFiles[] = {
    {"nist_Norris.dat", 2, 1, 36, 0.2, 0.1},
    {"nist_Pontius.dat", 2, 1, 40, 150000, .11019},
    {"nist_NoInt1.dat", 2, 1, 11, 60, 130},
    {"nist_Longley.dat", 2, 1, 16, 83.0, 60323},
    {"rigol_DS1102E-B.csv", 1, 2, 600, -5.9999998e-06, 4.40000e+00},
    {"rigol_DS2072A-1.csv", 1, 2, 1400, 0, 2.400000e-02},
    {"rigol_DS1052E.csv", 1, 2, 8192, 0, 1.72},
    {"tek_TDS1012B_F0000CH1.CSV", 4, 5, 2500, -0.000028, -9.8},
    {"keysight_scope_0.csv", 1, 2, 2000, -1.00000E-06, -402.01005E-06},
    {"siglent_SDS00001_first2000.csv", 1, 2, 1988, 0, 1.16},
    {"picoscope_fhz_nr3 zt.txt", 1, 2, 611, 714, 555},
    {"phyphox_pendule_mesures_regressi.csv", 1, 2, 3845, 0, 1.81E-02},
    {"esp32_messwerte.csv", 2, 6, 10, 0, 67.4130},  // x: the clock time, in seconds since the first
    {"arduino_putty.log", 0, 2, 190, 1, 0.609091},
    {"arduino_sd_DATALOG.TXT", 0, 7, 1820, 1, 16.31},
    {"FP_LF_Messung_n_ax_to.txt", 6, 3, 591, 110.686163, 23.162459},
    {"video_SchwacheFeder_schwachgedämpft.csv", 2, 6, 179, 0, -12.14},
    {"amp_rec_111.3.tsv", 1, 2, 26, 66, 76},
    {"amp_rec_3.C_off.tsv", 1, 2, 22, 410, 5.6},
    {"PAP_243.txt", 1, 2, 181, 100.0, 0.002},
    {"V28_messwerte.csv", 2, 1, 8, 15.5, 29.448},
    {"V354_resonanz", 1, 3, 28, 33.07, 5.92},
    {"FranckHertz_Daten.csv", 1, 2, 188, 0, 0.134},
    {"diode_a1_2.dat", 1, 2, 21, -0.05, 6E-010},
    {"MessungGummi.txt", 1, 2, 6, 50, 18.1},
};

inline std::string RealFilePath(const RealFile& real) { return std::string(kRealFilesFolder) + "/" + real.name; }

// The file's bytes; empty when it cannot be read.
inline std::string RealFileBytes(const RealFile& real) {
    std::ifstream in(RealFilePath(real), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The points the reader takes from the columns the manifest names.
inline PointsText::Result ReadNamedColumns(const RealFile& real) {
    const std::string bytes = RealFileBytes(real);  // the decoded text may be a view of them
    const TextEncoding::Decoded decoded(bytes);
    return TableReader::Read(decoded, TableSniffer::Sniff(decoded), {real.x, real.y}, real.name);
}
