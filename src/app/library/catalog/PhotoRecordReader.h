#pragma once

#include "library/CatalogText.h"
#include "library/PhotoRecord.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Decodes photo records of one catalog text, one after the other on one thread (make one per
// thread). A record nested deeper than `deepest` containers is refused. It is parsed with
// simdjson, which checks all of it, and decoded
// straight from the parsed values through PhotoRecord's field list: each leaf value through the
// JSON helper's codec, edit documents kept as their text with whether they are neutral, where
// that shows without decoding them. A record simdjson refuses but the JSON helper parses (an
// integer beyond 64 bits) is decoded through the helper instead, so both read the same records.
//
// A list needs no edit document but whether the photo's own is neutral: `readListed` parses the
// record with its documents left out (the photo's global adjustments stay, for that) and names
// the texts left out, each to be checked later with `check`. A record whose documents are all
// JSON reads so exactly as `read` reads it.
class PhotoRecordReader {
public:
    enum class Outcome { Read, LeftOut, NotJson };

    PhotoRecordReader(std::shared_ptr<const CatalogText> source, int deepest);
    ~PhotoRecordReader();
    PhotoRecordReader(const PhotoRecordReader&) = delete;
    PhotoRecordReader& operator=(const PhotoRecordReader&) = delete;

    // `text` lies in the source. On LeftOut or NotJson, `problem` says why.
    Outcome read(std::string_view text, PhotoRecord& record, std::string& problem);
    // The same, adding the documents kept unchecked to `unchecked` (none when it read the record
    // whole, as it does where the record is anything but plain).
    Outcome readListed(std::string_view text, PhotoRecord& record, std::string& problem,
                       std::vector<std::string_view>& unchecked);
    // Whether a text `readListed` left unchecked is JSON as simdjson reads it. Where it is not,
    // `read` of the whole record tells what the record is.
    bool check(std::string_view document);

private:
    struct Parsing;
    std::unique_ptr<Parsing> m_parsing;
    int m_deepest;
};

}  // namespace velmora
