#pragma once

namespace eng {

// Whether a query finds trigger colliders.
enum class QueryTriggers { Collide, Ignore };

}  // namespace eng
