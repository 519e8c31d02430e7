#pragma once

#include <mivo/export.h>
#include <mivo/wide_string.h>

#include <cstdint>

/// The settings of one conversion. A new record holds the defaults. The library only reads a
/// host's record: it works on a copy, in which a value stated by the input file (a frame rate, a
/// D-Cinema header) replaces the host's.
///
/// Warning: reading a D-Cinema file resets that whole copy to the defaults, the offsets included.
/// So does writing one, unless DCinemaEffect is set and DCinemaFontSize is not 0; the file then has
/// a new identifier, the title "title", white text with a black border and, for SMPTE, 25 frames a
/// second whatever FrameRate was.
///
/// The order and the types of the members are part of the binary interface.
struct MIVOSettings {
  bool Reserved1 = true;  ///< Unused.

  /// Frames a second, for every format that counts in frames. A value that is not a positive
  /// finite number counts as the default, with a warning on standard error. At 23.976, 29.97 and
  /// 59.94 (24000/1001, 30000/1001, 60000/1001) a time code "HH:MM:SS:FF" counts frames at 24, 30
  /// or 60 a second, as SMPTE 12M does: "01:00:00:00" at 29.97 is frame 108,000, at 3,603.6 s.
  /// At any other rate it counts clock seconds and the frames within one.
  double FrameRate = 29.97;
  /// Declares drop-frame time in TT 2006-04 and Belle Nuit headers. At 29.97 and 59.94, Belle
  /// Nuit's time codes are then numbered in SMPTE 12M drop frame, which skips the frames 00 and 01
  /// (00 to 03 at 59.94) of every minute but the tenth. SCC time codes with ";" before the frames
  /// are numbered so whatever this says, and DVD_SCCDF writes them.
  bool DropFrame = false;

  // The default Sub Station Alpha style.
  mivo::WideString FontName = u"Arial";  ///< Its font.
  double FontSize = 20.0;                ///< Its font size; the fraction is dropped.
  std::uint32_t FontColor = 0xFFFFFFFF;  ///< Its text colour, 0xAARRGGBB.
  std::int32_t Outline = 2;              ///< The width of its outline.
  std::int32_t Shadow = 1;               ///< The depth of its shadow.
  bool OpaqueBox = false;                ///< A box behind the text in place of the outline.

  // D-Cinema output.
  /// The font file that interop output names when DCinemaLoadFontUri names none. A reset restores
  /// this default first.
  mivo::WideString DCinemaFontFile = u"Arial.ttf";
  /// Likewise, the font URN of SMPTE output.
  mivo::WideString DCinemaFontUrn = u"urn:uuid:3dec6dc0-39d0-498d-97d0-928d2eb78391";
  /// In points; lines stand size / 7.4 percent apart. A negative size is written as 42.
  std::int32_t DCinemaFontSize = 42;
  /// The margin at the top or bottom, in percent. A line beyond the edge is written at it.
  std::int32_t DCinemaVPosition = 8;
  /// The stereoscopic depth (interop only), within plus and minus 100; 0 writes none.
  double DCinemaZPosition = 0.0;
  /// In ticks of 4 ms, at most 999; SMPTE writes it in frames. Readers take it from a file's first
  /// cue.
  std::int32_t DCinemaFadeUpTime = 5;
  std::int32_t DCinemaFadeDownTime = 5;  ///< Likewise.
  /// A UUID, with or without "urn:uuid:" before it: each edition writes it in its own form. When it
  /// is no UUID, such as "reel-1", a new one is made.
  mivo::WideString DCinemaSubtitleId;
  mivo::WideString DCinemaContentTitle;  ///< When empty, the name of the input file.
  mivo::WideString DCinemaReelNumber;    ///< When it is no positive whole number, "1".
  /// When it is no date and time such as "2026-03-05T14:07:09", the time of writing (SMPTE only).
  mivo::WideString DCinemaIssueDate;
  mivo::WideString DCinemaLanguage;  ///< When empty, "en" for SMPTE and "English" for interop.
  /// The frames a second of SMPTE output, as "24", "24 1", "24/1", "23.976" or "24000 1001". It is
  /// written as two whole numbers, a decimal NTSC rate as its exact ratio: "24 1", "24000 1001".
  /// When it gives no positive rate, it follows from DCinemaTimeCodeRate.
  mivo::WideString DCinemaEditRate;
  /// The frames that the time codes count in a second (SMPTE only), written as the nearest whole
  /// number. When it is no positive number, it is the edit rate, rounded; without that either, 24
  /// if FrameRate is 24, else 25. The time codes count edit units, at the edit rate: at
  /// "24000 1001", "01:00:00:00" is at 3,603.6 s.
  mivo::WideString DCinemaTimeCodeRate;
  /// When it is no time code "HH:MM:SS:FF" with hours below 30, "00:00:00:00" (SMPTE only). It
  /// does not move the cues.
  mivo::WideString DCinemaStartTime;
  mivo::WideString DCinemaFontId;  ///< When empty, "Font1". Interop keeps it through a reset.
  /// The font to load: a URN for SMPTE, a file name for interop. One of the other kind gives way
  /// to DCinemaFontUrn or DCinemaFontFile.
  mivo::WideString DCinemaLoadFontUri;
  /// The header's text colour, 0xBBGGRRAA; it is written opaque. In SMPTE output each cue also
  /// states its own colour, which overrides this: white, unless the input gave another.
  std::uint32_t DCinemaFontColor = 0x7F7F7FFF;
  /// "border", "shadow" or "none", in any letter case; any other is written "border". See the
  /// warning above.
  mivo::WideString DCinemaEffect;
  /// The effect's colour, treated like DCinemaFontColor; a cue's own is black by default.
  std::uint32_t DCinemaEffectColor = 0x7F7F7FFF;

  std::int32_t Reserved2 = 1;               ///< Unused.
  std::int32_t Reserved3 = 2;               ///< Unused.
  std::int32_t Reserved4 = 43;              ///< Unused.
  bool Reserved5 = true;                    ///< Unused.
  std::int32_t Reserved6 = 0;               ///< Unused.
  mivo::WideString Reserved7 = u"Default";  ///< Unused.

  std::int32_t FcpFontSize = 18;  ///< The font size of "Final Cut Pro Xml" output.
  mivo::WideString FcpFontName = u"Lucida Grande";  ///< Its font. The .fcpxml formats use neither.

  mivo::WideString Reserved8;  ///< Unused.

  /// The Windows code page of the input, such as 1251, 65001 (UTF-8) or 1200 and 1201 (UTF-16,
  /// little- and big-endian); one that the system's iconv does not know gives result 2. A
  /// byte-order mark of that encoding is dropped; one of another encoding is read as text.
  /// With 0, a byte-order mark decides (UTF-8, UTF-16), else the input is UTF-8, with each byte
  /// that is not read as Windows-1252. A file in which such places outnumber the UTF-8 characters
  /// beyond ASCII is read as Windows-1252 throughout. In every encoding a zero is read as
  /// U+FFFD, and the text after it is kept.
  std::uint32_t InputCodePage = 0;

  /// Adds the time-code type of the frame rate to the header of SCC output.
  bool SccHeaderTimecodeTag = false;

  // Offsets, applied on loading. A time that they push below 0 wraps into the previous day.
  /// Unless it is -1: moves all times back by FirstCaptionMs and then forward by this many frames.
  std::int32_t TargetStartFrame = -1;
  /// Moves all times by this many frames, each to the nearest millisecond, when TargetStartFrame
  /// is -1.
  std::int64_t FrameOffset = 0;
  /// The start of the first caption. When it is -1, an SCC input supplies it; others count it as 0.
  std::int64_t FirstCaptionMs = -1;
  bool Reserved9 = false;  ///< Unused.
  /// Moves all times so that the first cue starts at 0, before the other offsets apply.
  bool StartAtZero = false;
};

/// A new record with the defaults, or null when memory is exhausted. The caller releases it with
/// releaseDefaultSettings.
MIVO_API MIVOSettings* getDefaultSettings();

/// Releases a record from getDefaultSettings. A null pointer is ignored.
MIVO_API void releaseDefaultSettings(MIVOSettings* settings);

/// Replaces the library's own current record with the defaults and a new D-Cinema identity (a
/// random identifier, today's date, white text with a black border), in its SMPTE or its interop
/// form. No record of the host's changes, and mivoConvertCC starts from the record it is given.
MIVO_API void InitializeDCinameSettings(bool smpte);
