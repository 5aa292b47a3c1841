// A tile set is made again on every change in the preview, so it should cost
// little more than the JPEG work it cannot avoid: compare MakeTiles with that
// floor (the same 16 encodes and 8 decodes in memory), with its file steps
// alone and with the shrink.
#include "FileIO.h"
#include "HeapCounter.h"
#include "JpegCodec.h"
#include "LinearShrink.h"
#include "MakeTiles.h"
#include "OutputFolder.h"
#include "TileShrinks.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include <sys/resource.h>
#include <time.h>

namespace orbelle::bench {
namespace {

// White around a blue box, at the benchmark's tile size.
Settings SettingsOf(const benchmark::State& state) {
    return {.size = state.range(0) == 41 ? CornerSize::Large : CornerSize::Small};
}

std::vector<RgbImage> Rasters() {
    std::vector<RgbImage> rasters;
    rasters.reserve(kTileWindows.size());
    for (const TileWindow& window : kTileWindows) rasters.push_back(DrawTile(window, Settings{}));
    return rasters;
}

class TemporaryFolder {
public:
    TemporaryFolder() : path_(Make()) {}
    ~TemporaryFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

private:
    static std::filesystem::path Make() {
        std::string path = (std::filesystem::temp_directory_path() / "orbelle-bench-XXXXXX").string();
        if (::mkdtemp(path.data()) == nullptr) throw std::runtime_error("no temporary folder");
        return path;
    }

    std::filesystem::path path_;
};

// The processor time the kernel has spent on this thread so far: for
// MakeTiles, its file work.
std::chrono::microseconds KernelTime() {
    rusage usage{};
    ::getrusage(RUSAGE_THREAD, &usage);
    return std::chrono::seconds(usage.ru_stime.tv_sec) +
           std::chrono::microseconds(usage.ru_stime.tv_usec);
}

// As the preview makes a set: its folder opened and held for it.
void MakeTilesIn(const std::filesystem::path& folder, const Settings& settings) {
    OutputFolder held(folder);
    MakeTiles(held, settings);
}

void BM_MakeTiles(benchmark::State& state) {
    const TemporaryFolder folder;
    const Settings settings = SettingsOf(state);
    MakeTilesIn(folder.path(), settings);  // the files exist, as in a running preview

    ResetHeapPeak();
    const std::size_t before = HeapInUse();
    const auto kernelBefore = KernelTime();
    for (auto _ : state) MakeTilesIn(folder.path(), settings);
    state.counters["peak_heap_KiB"] = double(HeapPeak() - before) / 1024;
    state.counters["kernel_us"] = double((KernelTime() - kernelBefore).count()) /
                                  double(state.iterations());
}

// The tile-size picture that MakeTiles makes of a raster: its full-size JPEG,
// decoded and shrunk.
RgbImage TilePicture(const RgbImage& raster, int n) {
    return LinearShrink(DecodeJpeg(EncodeJpeg(raster)), n, n);
}

// What MakeTiles cannot do without: per tile, the full-size encode, its
// decode and the encode of the very picture that MakeTiles encodes at tile
// size (the shrink of the decoded picture), all in memory.
class CodecFloor {
public:
    explicit CodecFloor(int n) : rasters_(Rasters()) {
        for (const RgbImage& raster : rasters_) tiles_.push_back(TilePicture(raster, n));
    }
    void Run() const {
        for (std::size_t i = 0; i < rasters_.size(); ++i) {
            benchmark::DoNotOptimize(DecodeJpeg(EncodeJpeg(rasters_[i])));
            benchmark::DoNotOptimize(EncodeJpeg(tiles_[i]));
        }
    }

private:
    std::vector<RgbImage> rasters_;
    std::vector<RgbImage> tiles_;
};

void BM_CodecFloor(benchmark::State& state) {
    const CodecFloor floor(TilePixels(SettingsOf(state)));
    for (auto _ : state) floor.Run();
}

// The file steps of MakeTiles and nothing else: the folder held, and per
// tile the finished file written whole and put in place, with the same bytes.
class FileSteps {
public:
    FileSteps(int n, const std::filesystem::path& folder) : folder_(folder) {
        const std::vector<RgbImage> rasters = Rasters();
        for (std::size_t i = 0; i < rasters.size(); ++i) {
            tiles_.push_back({kTileWindows[i].fileName, EncodeJpeg(TilePicture(rasters[i], n))});
        }
    }
    void Run() const {
        OutputFolder held(folder_);
        for (const Tile& tile : tiles_) held.Write(tile.name, tile.jpeg);
    }

private:
    struct Tile {
        const char* name;
        Bytes jpeg;
    };
    std::filesystem::path folder_;
    std::vector<Tile> tiles_;
};

// The processor time of this thread, the kernel's work for it included. On
// a busy machine the wall clock would also count the time others ran.
std::chrono::nanoseconds ThreadTime() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// All three in turn, so that a slower or faster spell of the machine weighs
// on each alike. The counters are MakeTiles' processor time over the floor's
// and, as the part of it no code of the program's own can save, its file
// steps' time over the floor's.
void BM_MakeTilesOverFloor(benchmark::State& state) {
    const TemporaryFolder folder;
    const Settings settings = SettingsOf(state);
    const CodecFloor floor(TilePixels(settings));
    const FileSteps fileSteps(TilePixels(settings), folder.path());
    std::chrono::duration<double> makeTiles{}, codec{}, files{};
    for (auto _ : state) {
        const auto start = ThreadTime();
        MakeTilesIn(folder.path(), settings);
        const auto tilesMade = ThreadTime();
        floor.Run();
        const auto floorRun = ThreadTime();
        fileSteps.Run();
        files += ThreadTime() - floorRun;
        codec += floorRun - tilesMade;
        makeTiles += tilesMade - start;
    }
    state.counters["ratio"] = makeTiles / codec;
    state.counters["file_steps_ratio"] = files / codec;
}

// The eight shrinks of a tile set by the plans that the set holds.
void BM_ShrinkTileSet(benchmark::State& state) {
    const std::vector<RgbImage> rasters = Rasters();
    const TileShrinks shrinks(TilePixels(SettingsOf(state)));
    for (auto _ : state) {
        for (const RgbImage& raster : rasters) {
            benchmark::DoNotOptimize(shrinks.For(raster).Apply(raster));
        }
    }
}

// Building those plans, once per tile set.
void BM_TileShrinks(benchmark::State& state) {
    const int n = TilePixels(SettingsOf(state));
    for (auto _ : state) benchmark::DoNotOptimize(TileShrinks(n));
}

BENCHMARK(BM_MakeTiles)->Arg(41)->Arg(25)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CodecFloor)->Arg(41)->Arg(25)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShrinkTileSet)->Arg(41)->Arg(25)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TileShrinks)->Arg(41)->Arg(25)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MakeTilesOverFloor)->Arg(41)->Arg(25)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orbelle::bench

BENCHMARK_MAIN();
