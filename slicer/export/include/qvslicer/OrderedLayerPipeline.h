#pragma once
// Encodes layers on several threads and hands the results to the calling
// thread strictly in layer order. At most `window` layers are in flight, so
// memory stays bounded whatever the layer count.
#include <cstdint>
#include <functional>
#include <vector>

namespace qvslicer {

struct encoded_layer_t {
    uint32_t codedLen = 0;          // run-length bytes before compression
    std::vector<uint8_t> data;      // zlib stream
};

class OrderedLayerPipeline {
public:
    // Runs on a worker thread; worker is 0 .. workers - 1. out.data keeps the
    // capacity of an earlier layer for reuse.
    using encode_fn_t = std::function<void(int index, int worker, encoded_layer_t& out)>;
    // Runs on the calling thread, for index 0, 1, ... in order.
    using consume_fn_t = std::function<void(int index, encoded_layer_t& rec)>;

    // The first exception of an encoder or of the consumer stops the run and
    // is rethrown here after every worker has stopped.
    static void run(int count, int workers, int window, const encode_fn_t& encode,
                    const consume_fn_t& consume);

    // Worker count for images of imageBytes each: the cores, bounded so that
    // the images of all workers stay within a memory budget.
    static int worker_count(int64_t imageBytes, int count);
};

} // namespace qvslicer
