// The printer: a job is started, written to and ended. Every write reaches
// the device at once; a failed write, a spooler that cannot be started or one
// that ends with an error report false.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class Printer {
public:
    virtual ~Printer() = default;
    virtual bool start_job() = 0;
    virtual bool write(std::string_view bytes) = 0;
    virtual bool end_job() = 0;
};

}  // namespace platform
