// The JSON object filled again for each result: whatever the results before
// it held, a result's object is the one a fresh object would be.
#include "render/json_values.h"

#include <gtest/gtest.h>

#include "text/cp437.h"

#include <functional>
#include <vector>

namespace {

using render::Elements;
using render::Fields;
using render::Json;

// One result's values.
struct Values {
    std::vector<std::string> names;  // a list of objects
    bool with_variant = false;       // a key only some have
    bool mind = false;               // null or an object
    bool count_as_text = false;      // a value changing its type
    bool renamed = false;            // a key in the middle replaced
};

void fill(Json& object, const Values& v) {
    Fields f(object);
    render::set_string(f["kind"], "magic");
    if (v.count_as_text) {
        render::set_string(f["count"], "MANY");
    } else {
        f["count"] = static_cast<int>(v.names.size());
    }
    {
        Elements items(f["items"]);
        for (const std::string& name : v.names) {
            Fields item(items.next());
            render::set_text(item["name"], name);
            if (v.with_variant) render::set_string(item["variant"], name.substr(0, 3));
            item["cursed"] = name.size() % 2 == 0;
        }
    }
    f[v.renamed ? "maps" : "charges"] = 3;
    if (v.mind) {
        Fields mind(f["intelligence"]);
        mind["ego"] = 7;
    } else {
        f["intelligence"] = nullptr;
    }
    render::set_text(f["text"], "\x9B 12\n");  // a cent sign in code page 437
}

TEST(JsonFill, AnObjectFilledAgainIsTheObjectAFreshOneWouldBe) {
    const std::vector<Values> results = {
        {{"POTION OF SPEED", "OIL OF ETHERALNESS", "PHILTER OF LOVE"}, true, true, false, false},
        {{"RING OF DELUSION"}, false, false, false, false},
        {{}, false, true, true, false},
        {{"SHIELD +1", "SPEAR +1", "AXE +1", "BATTLE AXE +1"}, true, false, false, true},
        {{"A"}, false, true, false, false},
    };
    Json reused;
    // Every order of two results, the last standing after every other.
    for (const Values& before : results) {
        for (const Values& now : results) {
            fill(reused, before);
            fill(reused, now);
            Json fresh;
            fill(fresh, now);
            EXPECT_EQ(reused.dump(), fresh.dump());
        }
    }
}

TEST(JsonFill, CodePage437TextIsWrittenAsUtf8) {
    Json object;
    fill(object, {{"A"}, false, false, false, false});
    EXPECT_EQ(object["text"].get<std::string>(), "\xC2\xA2 12\n");
    std::string out = "x";
    render::append_utf8(out, "\x9B");
    EXPECT_EQ(out, "x\xC2\xA2");
}

// Whatever its place in a longer text, a byte beyond ASCII is converted.
TEST(JsonFill, EveryByteBeyondAsciiIsConvertedWhereverItStands) {
    for (const char other : {'\x7F', '\x80', '\x9B', '\xFF'}) {
        for (std::size_t at = 0; at < 21; ++at) {
            std::string cp437(21, 'A');
            cp437[at] = other;
            Json value;
            render::set_text(value, cp437);
            EXPECT_EQ(value.get<std::string>(), text::cp437_to_utf8(cp437)) << at;
            std::string out;
            render::append_utf8(out, cp437);
            EXPECT_EQ(out, text::cp437_to_utf8(cp437)) << at;
        }
    }
}

}  // namespace
