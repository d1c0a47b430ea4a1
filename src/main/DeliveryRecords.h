#pragma once

// What the delivery scenario sends to and reads from the service as the guest and the client do.
// Each reading of the album feed names only the fields its step needs.

#include "LiveTestRecords.h"
#include "util/Fields.h"
#include "util/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora::deliverytest {

// The body of the dev login, as the live album scenario's.
using B = livetest::B;

// The reply of the dev login.
struct Tok {
    std::string token;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("token", &Tok::token);
    }
    friend bool operator==(const Tok&, const Tok&) = default;
};

// A photo of the album feed with the version of its served image.
struct LP {
    std::int64_t i = 0;
    std::string n;       // the file name as uploaded
    std::int64_t s = 0;  // grows when an edited photo replaces the earlier upload

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("i", &LP::i);
        visit("n", &LP::n);
        visit("s", &LP::s);
    }
    friend bool operator==(const LP&, const LP&) = default;
};

struct LV {
    std::vector<LP> photos;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("photos", &LV::photos);
    }
    friend bool operator==(const LV&, const LV&) = default;
};

// The guest page.
struct GV {
    struct P {
        std::int64_t i = 0;
        std::int64_t f = 0;  // 1: the full-size image is served

        static constexpr fields::Reading kReading = fields::Reading::Strict;
        template <class Visit>
        static void forEachField(Visit&& visit) {
            visit("i", &P::i);
            visit("f", &P::f);
        }
        friend bool operator==(const P&, const P&) = default;
    };
    struct Brand {
        std::optional<std::string> name;
        std::optional<std::string> logo;  // only its presence matters

        static constexpr fields::Reading kReading = fields::Reading::Strict;
        template <class Visit>
        static void forEachField(Visit&& visit) {
            visit("name", &Brand::name);
            visit("logo", &Brand::logo);
        }
        friend bool operator==(const Brand&, const Brand&) = default;
    };
    std::vector<P> photos;
    std::optional<Brand> brand;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("photos", &GV::photos);
        visit("brand", &GV::brand);
    }
    friend bool operator==(const GV&, const GV&) = default;
};

// The client page.
struct View {
    struct P {
        std::int64_t i = 0;  // sent back in a Heart
        std::string n;

        static constexpr fields::Reading kReading = fields::Reading::Strict;
        template <class Visit>
        static void forEachField(Visit&& visit) {
            visit("i", &P::i);
            visit("n", &P::n);
        }
        friend bool operator==(const P&, const P&) = default;
    };
    std::vector<P> photos;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("photos", &View::photos);
    }
    friend bool operator==(const View&, const View&) = default;
};

struct Heart {
    std::int64_t i = 0;
    bool on = true;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("i", &Heart::i);
        visit("on", &Heart::on);
    }
    friend bool operator==(const Heart&, const Heart&) = default;
};

// The client's note with the submission.
struct Note {
    std::string note;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("note", &Note::note);
    }
    friend bool operator==(const Note&, const Note&) = default;
};

// The acknowledgement of a heart or a submission.
struct OK {
    bool ok = false;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("ok", &OK::ok);
    }
    friend bool operator==(const OK&, const OK&) = default;
};

// The guest feed after a stamp.
struct GQ {
    struct P {
        std::int64_t s = 0;  // the photo's place in the feed; the largest seen is the next "after"

        static constexpr fields::Reading kReading = fields::Reading::Strict;
        template <class Visit>
        static void forEachField(Visit&& visit) {
            visit("s", &P::s);
        }
        friend bool operator==(const P&, const P&) = default;
    };
    std::vector<P> photos;
    std::int64_t seq = 0;  // the feed's sequence number

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("photos", &GQ::photos);
        visit("seq", &GQ::seq);
    }
    friend bool operator==(const GQ&, const GQ&) = default;
};

// The album feed as the export step reads it.
struct DV {
    struct P {
        std::int64_t i = 0;

        static constexpr fields::Reading kReading = fields::Reading::Strict;
        template <class Visit>
        static void forEachField(Visit&& visit) {
            visit("i", &P::i);
        }
        friend bool operator==(const P&, const P&) = default;
    };
    std::string title;
    std::vector<P> photos;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("title", &DV::title);
        visit("photos", &DV::photos);
    }
    friend bool operator==(const DV&, const DV&) = default;
};

// A photo of the album feed as the re-export step reads it.
struct DP {
    std::int64_t i = 0;  // used to download the photo
    std::int64_t s = 0;  // a re-exported photo comes back with a higher one

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("i", &DP::i);
        visit("s", &DP::s);
    }
    friend bool operator==(const DP&, const DP&) = default;
};

struct DV2 {
    std::vector<DP> photos;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("photos", &DV2::photos);
    }
    friend bool operator==(const DV2&, const DV2&) = default;
};

#define VELMORA_DELIVERY_RECORD(Record)       \
    void to_json(json::Json&, const Record&); \
    void from_json(const json::Json&, Record&);
VELMORA_DELIVERY_RECORD(Tok)
VELMORA_DELIVERY_RECORD(LP)
VELMORA_DELIVERY_RECORD(LV)
VELMORA_DELIVERY_RECORD(GV::P)
VELMORA_DELIVERY_RECORD(GV::Brand)
VELMORA_DELIVERY_RECORD(GV)
VELMORA_DELIVERY_RECORD(View::P)
VELMORA_DELIVERY_RECORD(View)
VELMORA_DELIVERY_RECORD(Heart)
VELMORA_DELIVERY_RECORD(Note)
VELMORA_DELIVERY_RECORD(OK)
VELMORA_DELIVERY_RECORD(GQ::P)
VELMORA_DELIVERY_RECORD(GQ)
VELMORA_DELIVERY_RECORD(DV::P)
VELMORA_DELIVERY_RECORD(DV)
VELMORA_DELIVERY_RECORD(DP)
VELMORA_DELIVERY_RECORD(DV2)
#undef VELMORA_DELIVERY_RECORD

}  // namespace velmora::deliverytest
