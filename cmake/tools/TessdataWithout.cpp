// Copies a Tesseract language data file without some of its components, for the build:
//
//     tessdata_without INPUT OUTPUT INDEX...
//
// A language data file is a count of components (32-bit), a table of that many 64-bit
// offsets (-1 for a component that is absent) and the components themselves, one after
// another in the order of the table. The copy lists the components named by INDEX as absent
// and leaves the others byte for byte as they were.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

namespace {

constexpr std::uint32_t kMostComponents = 1000;

bool fail(const char* what, const char* path) {
    std::fprintf(stderr, "tessdata_without: %s %s\n", what, path);
    return false;
}

template <typename Number> Number readAt(const std::vector<char>& data, std::size_t at) {
    Number value;
    std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(at), sizeof value,
                reinterpret_cast<char*>(&value));
    return value;
}

template <typename Number> void append(std::vector<char>& data, Number value) {
    const auto* bytes = reinterpret_cast<const char*>(&value);
    data.insert(data.end(), bytes, bytes + sizeof value);
}

bool copyWithout(const char* input, const char* output, const std::set<std::uint32_t>& dropped) {
    std::ifstream in(input, std::ios::binary);
    const std::vector<char> data((std::istreambuf_iterator<char>(in)),
                                 std::istreambuf_iterator<char>());
    if (!in.eof() && !in.good())
        return fail("cannot read", input);
    if (data.size() < sizeof(std::uint32_t))
        return fail("is no language data file:", input);
    const auto count = readAt<std::uint32_t>(data, 0);
    const std::size_t tableEnd = sizeof count + count * sizeof(std::int64_t);
    if (count > kMostComponents || data.size() < tableEnd)
        return fail("is no language data file:", input);

    std::vector<std::int64_t> offsets(count);
    for (std::uint32_t i = 0; i < count; ++i)
        offsets[i] = readAt<std::int64_t>(data, sizeof count + i * sizeof(std::int64_t));
    // A component runs from its offset to the next present component's, or to the end.
    std::vector<std::int64_t> ends(count, static_cast<std::int64_t>(data.size()));
    for (std::uint32_t i = 0; i < count; ++i)
        for (std::uint32_t j = i + 1; j < count; ++j)
            if (offsets[j] >= 0) {
                ends[i] = offsets[j];
                break;
            }

    std::vector<char> copy;
    append(copy, count);
    std::vector<char> components;
    auto next = static_cast<std::int64_t>(tableEnd);
    for (std::uint32_t i = 0; i < count; ++i) {
        if (offsets[i] < 0 || dropped.count(i) || ends[i] < offsets[i] ||
            ends[i] > static_cast<std::int64_t>(data.size())) {
            append(copy, std::int64_t{-1});
            continue;
        }
        append(copy, next);
        components.insert(components.end(), data.begin() + offsets[i], data.begin() + ends[i]);
        next += ends[i] - offsets[i];
    }
    copy.insert(copy.end(), components.begin(), components.end());
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    out.write(copy.data(), static_cast<std::streamsize>(copy.size()));
    return out.good() || fail("cannot write", output);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: tessdata_without INPUT OUTPUT INDEX...\n");
        return 2;
    }
    std::set<std::uint32_t> dropped;
    for (int i = 3; i < argc; ++i)
        dropped.insert(static_cast<std::uint32_t>(std::strtoul(argv[i], nullptr, 10)));
    return copyWithout(argv[1], argv[2], dropped) ? 0 : 1;
}
