// The 3216-byte options record that ends every compiled tour program.
//
//   0x000 N22[22]  0x016 N18[18]  0x028 MOD  0x02C SIZ  0x030 ZOM  0x034 SPD
//   0x038 FLS  0x03C ROT  0x040 WTT[800] (200,100,100,100,100,200)  0x360 TIT[80]
//   0x3B0 panorama count  0x3B4 sound mode  0x3B8 ANG (float)  0x3BC reserved
//   0x3C0 VOL  0x3C4 LDD  0x3C8 COM  0x3CC reserved[2048]  0xBCC reserved[132]
//   0xC50 EBC  0xC54 about disabled  0xC58 CMP  0xC5C TCL  0xC60 VAC  0xC64 DOP
//   0xC68 DRL  0xC6C PRL  0xC70 PCO  0xC74 DRV  0xC78 RLC  0xC7C AVO  0xC80 DAR
//   0xC84 DAS  0xC88 OCL  0xC8C OJA
//
// Integers are 32-bit little-endian, text fields are space-padded bytes.
// The field names are the three-letter keys of the project file.
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>

#include "platform/tour_limits.h"

namespace tour::package {

static_assert(std::endian::native == std::endian::little,
              "the package records are stored in host order on little-endian machines");

struct TourOptions {
    char N22[22];
    char N18[18];
    std::int32_t MOD;  // quality: 0 Draft, 1 Mixed, 2 High
    std::int32_t SIZ;  // platform::window_mode: 1 standard, 2 full, 3 plasma, 4 screen saver
    std::int32_t ZOM;  // zoom item 1..6
    std::int32_t SPD;  // 3 x speed item
    std::int32_t FLS;  // show hot spots
    std::int32_t ROT;  // seconds per panorama of the automatic tour; kAutoTourOff = off
    char WTT[800];     // title information: 200, 100, 100, 100, 100, 200
    char TIT[80];      // tour title
    std::int32_t panorama_count;
    std::int32_t sound_mode;  // 0 inside, 1 all in folders, 2 background sounds in a folder
    float ANG;                // vertical view limit in degrees
    std::int32_t reserved_3bc;
    std::int32_t VOL;  // background volume 200..1000
    std::int32_t LDD;  // 1 = no loading window
    std::int32_t COM;
    std::uint8_t reserved_3cc[2048];
    std::uint8_t reserved_bcc[132];
    std::int32_t EBC;
    std::int32_t about_disabled;
    std::int32_t CMP;  // 1 = panoramas in the external panorama file
    std::int32_t TCL;
    std::int32_t VAC;
    std::int32_t DOP;
    std::int32_t DRL;
    std::int32_t PRL;
    std::int32_t PCO;
    std::int32_t DRV;
    std::int32_t RLC;
    std::int32_t AVO;
    std::int32_t DAR;
    std::int32_t DAS;
    std::int32_t OCL;
    std::int32_t OJA;
};

inline constexpr std::size_t kTourOptionsSize = 3216;
static_assert(sizeof(TourOptions) == kTourOptionsSize);
static_assert(offsetof(TourOptions, MOD) == 0x028);
static_assert(offsetof(TourOptions, ROT) == 0x03C);
static_assert(offsetof(TourOptions, WTT) == 0x040);
static_assert(offsetof(TourOptions, TIT) == 0x360);
static_assert(offsetof(TourOptions, panorama_count) == 0x3B0);
static_assert(offsetof(TourOptions, sound_mode) == 0x3B4);
static_assert(offsetof(TourOptions, ANG) == 0x3B8);
static_assert(offsetof(TourOptions, VOL) == 0x3C0);
static_assert(offsetof(TourOptions, LDD) == 0x3C4);
static_assert(offsetof(TourOptions, COM) == 0x3C8);
static_assert(offsetof(TourOptions, reserved_3cc) == 0x3CC);
static_assert(offsetof(TourOptions, reserved_bcc) == 0xBCC);
static_assert(offsetof(TourOptions, EBC) == 0xC50);
static_assert(offsetof(TourOptions, about_disabled) == 0xC54);
static_assert(offsetof(TourOptions, CMP) == 0xC58);
static_assert(offsetof(TourOptions, OJA) == 0xC8C);

// The six fields of the title information WTT, in order: title, company,
// designer, web page, e-mail, requirements.
inline constexpr std::size_t kTitleInfoWidths[6] = {200, 100, 100, 100, 100, 200};

// The record from its 3216 bytes; nullopt when fewer bytes are given.
inline std::optional<TourOptions> options_from_bytes(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kTourOptionsSize) return std::nullopt;
    TourOptions o;
    std::memcpy(&o, bytes.data(), kTourOptionsSize);
    return o;
}

inline std::span<const std::uint8_t> options_bytes(const TourOptions& o) {
    return {reinterpret_cast<const std::uint8_t*>(&o), kTourOptionsSize};
}

}  // namespace tour::package
