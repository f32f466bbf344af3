// NavMesh: Recast builds the mesh, Detour's tile cache keeps it, Detour answers.
//
// Guarantees: the same geometry and settings give the same mesh, and the same queries on it the
// same paths. The mesh keeps the agent radius from obstacles, and from walls and edges up to a
// cell less at their corners (the ground is eroded on the grid). It holds no ledge higher than
// the step height, no slope steeper than the limit, no ground with less headroom than the agent
// height. Its heights are the ground's own for ground on the height grid, at most a cell height
// below it otherwise. An obstacle counts from the Update after it was added, and stops counting
// at the Update after it was removed; only the tiles it touches are rebuilt.
// Assumes: y is up; the geometry stays where it was at Build (a change is a new Build). An
// obstacle covers at most 8 tile layers (a tile is 48 cells across, 12 m at the default size).
// How: the geometry's box is cut into square tiles. Each tile, with a border as wide as the agent
// radius plus three cells, is rasterized into a Recast heightfield; low ledges are bridged, and
// ledge edges, low ceilings and steep ground filtered out; the walkable area is eroded by the
// agent radius and split into height layers (floors over floors). Each layer goes into the tile
// cache as it is (stored, not compressed: levels are small), and the cache makes the layer's
// polygon tile in the Detour mesh, again whenever obstacles over it change, with the obstacles'
// cells left out.
// Data: the tile cache with its layers and obstacles, the Detour mesh, one Detour query with the
// default filter (every polygon walkable at cost 1), the settings it was built with.
#include "engine/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kTileCells = 48;
constexpr int kMaxObstacles = 256;
constexpr int kMaxPathPolys = 512;
constexpr int kMaxCorners = 256;
constexpr int kQueryNodes = 4096;
constexpr unsigned short kWalkFlag = 1;
constexpr float kSimplification = 1.3f;
// A tile update rebuilds one tile; this bounds a runaway loop, not a real workload.
constexpr int kMaxUpdateSteps = 1 << 16;

// Layers are kept as they are; the cache only asks for a round trip.
struct StoredLayers : dtTileCacheCompressor {
  int maxCompressedSize(const int bufferSize) override { return bufferSize; }
  dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                    const int maxCompressedSize, int* compressedSize) override {
    return Copy(buffer, bufferSize, compressed, maxCompressedSize, compressedSize);
  }
  dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                      const int maxBufferSize, int* bufferSize) override {
    return Copy(compressed, compressedSize, buffer, maxBufferSize, bufferSize);
  }
  static dtStatus Copy(const unsigned char* from, int size, unsigned char* to, int room, int* written) {
    if (size > room) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(to, from, static_cast<size_t>(size));
    *written = size;
    return DT_SUCCESS;
  }
};

// Every polygon the cache makes is plain ground that the default filter lets through.
struct WalkableFlags : dtTileCacheMeshProcess {
  void process(dtNavMeshCreateParams* params, unsigned char* areas, unsigned short* flags) override {
    for (int i = 0; i < params->polyCount; ++i) {
      areas[i] = 0;
      flags[i] = kWalkFlag;
    }
  }
};

struct HeightfieldFree {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactFree {
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct LayerSetFree {
  void operator()(rcHeightfieldLayerSet* p) const { rcFreeHeightfieldLayerSet(p); }
};

struct LayerData {
  unsigned char* data = nullptr;  // dtAlloc'ed; the cache frees it once it holds it
  int size = 0;
};

unsigned NextPow2(unsigned v) {
  unsigned p = 1;
  while (p < v) p <<= 1;
  return p;
}

unsigned Log2(unsigned v) {
  unsigned r = 0;
  while (v >>= 1) ++r;
  return r;
}

void ToFloats(const Vector3& v, float* out) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = v.z;
}

Vector3 FromFloats(const float* f) { return Vector3(f[0], f[1], f[2]); }

// The Recast grid of one build, in cells.
struct Grid {
  float cs = 0, ch = 0;
  int walkableHeight = 0, walkableClimb = 0, walkableRadius = 0, border = 0;
  float bmin[3] = {}, bmax[3] = {};
  int tilesX = 0, tilesZ = 0;
};

// Rasterizes tile (tx, tz) and appends its height layers to `out`.
bool BuildTileLayers(const NavGeometry& g, const NavSettings& s, const Grid& grid, int tx, int tz,
                     dtTileCacheCompressor& compressor, std::vector<LayerData>& out) {
  rcContext ctx(false);
  rcConfig cfg{};
  cfg.cs = grid.cs;
  cfg.ch = grid.ch;
  cfg.walkableSlopeAngle = s.maxSlope;
  cfg.walkableHeight = grid.walkableHeight;
  cfg.walkableClimb = grid.walkableClimb;
  cfg.walkableRadius = grid.walkableRadius;
  cfg.tileSize = kTileCells;
  cfg.borderSize = grid.border;
  cfg.width = cfg.height = kTileCells + 2 * grid.border;
  const float tileWidth = kTileCells * grid.cs, pad = grid.border * grid.cs;
  cfg.bmin[0] = grid.bmin[0] + tx * tileWidth - pad;
  cfg.bmin[1] = grid.bmin[1];
  cfg.bmin[2] = grid.bmin[2] + tz * tileWidth - pad;
  cfg.bmax[0] = grid.bmin[0] + (tx + 1) * tileWidth + pad;
  cfg.bmax[1] = grid.bmax[1];
  cfg.bmax[2] = grid.bmin[2] + (tz + 1) * tileWidth + pad;

  std::unique_ptr<rcHeightfield, HeightfieldFree> hf(rcAllocHeightfield());
  if (!hf || !rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) return false;
  const float* verts = g.vertices().data();
  const int nverts = static_cast<int>(g.vertices().size() / 3);
  bool any = false;
  std::vector<unsigned char> areas;
  for (const NavGeometry::Solid& solid : g.solids()) {
    if (solid.max.x < cfg.bmin[0] || solid.min.x > cfg.bmax[0] || solid.max.z < cfg.bmin[2] ||
        solid.min.z > cfg.bmax[2])
      continue;
    const int* tris = g.triangles().data() + solid.firstTriangle * 3;
    areas.assign(static_cast<size_t>(solid.triangleCount), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, nverts, tris, solid.triangleCount, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts, nverts, tris, areas.data(), solid.triangleCount, *hf, cfg.walkableClimb))
      return false;
    any = true;
  }
  if (!any) return true;
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);

  std::unique_ptr<rcCompactHeightfield, CompactFree> chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf)) return false;
  hf.reset();
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return false;
  std::unique_ptr<rcHeightfieldLayerSet, LayerSetFree> layers(rcAllocHeightfieldLayerSet());
  if (!layers || !rcBuildHeightfieldLayers(&ctx, *chf, cfg.borderSize, cfg.walkableHeight, *layers)) return false;

  for (int i = 0; i < layers->nlayers; ++i) {
    const rcHeightfieldLayer& layer = layers->layers[i];
    dtTileCacheLayerHeader header{};
    header.magic = DT_TILECACHE_MAGIC;
    header.version = DT_TILECACHE_VERSION;
    header.tx = tx;
    header.ty = tz;
    header.tlayer = i;
    std::copy(layer.bmin, layer.bmin + 3, header.bmin);
    std::copy(layer.bmax, layer.bmax + 3, header.bmax);
    // Recast gives a surface at least one cell of height, so ground reads a cell above where it
    // is; the layer is moved that cell down, putting ground on the grid at its exact height.
    header.bmin[1] -= grid.ch;
    header.bmax[1] -= grid.ch;
    header.width = static_cast<unsigned char>(layer.width);
    header.height = static_cast<unsigned char>(layer.height);
    header.minx = static_cast<unsigned char>(layer.minx);
    header.maxx = static_cast<unsigned char>(layer.maxx);
    header.miny = static_cast<unsigned char>(layer.miny);
    header.maxy = static_cast<unsigned char>(layer.maxy);
    header.hmin = static_cast<unsigned short>(layer.hmin);
    header.hmax = static_cast<unsigned short>(layer.hmax);
    LayerData d;
    if (dtStatusFailed(dtBuildTileCacheLayer(&compressor, &header, layer.heights, layer.areas, layer.cons, &d.data,
                                             &d.size)))
      return false;
    out.push_back(d);
  }
  return true;
}

}  // namespace

struct NavMesh::Detour {
  dtTileCacheAlloc alloc;
  StoredLayers compressor;
  WalkableFlags flags;
  dtTileCache* cache = nullptr;
  dtNavMesh* mesh = nullptr;
  dtNavMeshQuery* query = nullptr;
  dtQueryFilter filter;

  ~Detour() {
    dtFreeNavMeshQuery(query);
    dtFreeTileCache(cache);
    dtFreeNavMesh(mesh);
  }

  // The polygon nearest `p` within `halfExtents`, and the point of it nearest `p` in `out`; 0 for none.
  dtPolyRef Nearest(const float* p, const Vector3& halfExtents, float* out) const {
    float h[3] = {halfExtents.x, halfExtents.y, halfExtents.z}, nearest[3];
    dtPolyRef ref = 0;
    if (dtStatusFailed(query->findNearestPoly(p, h, &filter, &ref, nearest)) || ref == 0) return 0;
    std::copy(nearest, nearest + 3, out);
    return ref;
  }

  // Ever wider boxes (1, 4 and 16 m across, at least `height` up and down): the first that holds a
  // polygon gives the nearest.
  dtPolyRef Nearest(const float* p, float height, float* out) const {
    for (float half : {0.5f, 2.0f, 8.0f})
      if (dtPolyRef ref = Nearest(p, Vector3(half, std::max(half, height), half), out)) return ref;
    return 0;
  }

  // Runs the cache until every queued obstacle change is in the mesh.
  void Apply() {
    bool upToDate = false;
    for (int i = 0; i < kMaxUpdateSteps && !upToDate; ++i)
      if (dtStatusFailed(cache->update(0.0f, mesh, &upToDate))) {
        Log::Error("NavMesh: an obstacle change could not be applied");
        return;
      }
  }

  // Runs `request`, making room in the cache's request queue once when it is full.
  template <class F>
  dtStatus Request(F request) {
    dtStatus st = request();
    if (dtStatusFailed(st) && dtStatusDetail(st, DT_BUFFER_TOO_SMALL)) {
      Apply();
      st = request();
    }
    return st;
  }
};

NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

bool NavMesh::Build(const NavGeometry& geometry, const NavSettings& settings) {
  settings_ = settings;
  d_.reset();
  pending_ = false;
  if (geometry.empty()) return true;

  Grid grid;
  grid.cs = settings.cellSize;
  grid.ch = settings.cellHeight;
  grid.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / grid.ch));
  grid.walkableClimb = static_cast<int>(std::floor(settings.stepHeight / grid.ch));
  grid.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / grid.cs));
  grid.border = grid.walkableRadius + 3;
  if (kTileCells + 2 * grid.border > 255) {
    Log::Error("NavMesh: an agent radius of {} is too wide for cells of {}", settings.agentRadius, settings.cellSize);
    return false;
  }
  ToFloats(geometry.min(), grid.bmin);
  ToFloats(geometry.max(), grid.bmax);
  int cellsX = 0, cellsZ = 0;
  rcCalcGridSize(grid.bmin, grid.bmax, grid.cs, &cellsX, &cellsZ);
  grid.tilesX = (cellsX + kTileCells - 1) / kTileCells;
  grid.tilesZ = (cellsZ + kTileCells - 1) / kTileCells;

  auto d = std::make_unique<Detour>();
  std::vector<LayerData> layers;
  auto freeLayers = [&layers](size_t from) {
    for (size_t i = from; i < layers.size(); ++i) dtFree(layers[i].data);
  };
  for (int tz = 0; tz < grid.tilesZ; ++tz)
    for (int tx = 0; tx < grid.tilesX; ++tx)
      if (!BuildTileLayers(geometry, settings, grid, tx, tz, d->compressor, layers)) {
        Log::Error("NavMesh: Recast could not build tile ({}, {})", tx, tz);
        freeLayers(0);
        return false;
      }
  if (layers.empty()) return true;  // solids, but no ground an agent fits on

  const unsigned tileBits = Log2(NextPow2(static_cast<unsigned>(layers.size())));
  if (tileBits > 12) {
    Log::Error("NavMesh: {} tile layers are more than one mesh holds", layers.size());
    freeLayers(0);
    return false;
  }
  dtTileCacheParams tcp{};
  ToFloats(geometry.min(), tcp.orig);
  tcp.cs = grid.cs;
  tcp.ch = grid.ch;
  tcp.width = tcp.height = kTileCells;
  tcp.walkableHeight = settings.agentHeight;
  tcp.walkableRadius = settings.agentRadius;
  tcp.walkableClimb = settings.stepHeight;
  tcp.maxSimplificationError = kSimplification;
  tcp.maxTiles = static_cast<int>(layers.size());
  tcp.maxObstacles = kMaxObstacles;
  dtNavMeshParams mp{};
  ToFloats(geometry.min(), mp.orig);
  mp.tileWidth = mp.tileHeight = kTileCells * grid.cs;
  mp.maxTiles = 1 << tileBits;
  mp.maxPolys = 1 << (22 - tileBits);

  d->cache = dtAllocTileCache();
  d->mesh = dtAllocNavMesh();
  d->query = dtAllocNavMeshQuery();
  if (!d->cache || !d->mesh || !d->query ||
      dtStatusFailed(d->cache->init(&tcp, &d->alloc, &d->compressor, &d->flags)) ||
      dtStatusFailed(d->mesh->init(&mp)) || dtStatusFailed(d->query->init(d->mesh, kQueryNodes))) {
    Log::Error("NavMesh: Detour could not make a mesh of {} tile layers", layers.size());
    freeLayers(0);
    return false;
  }
  for (size_t i = 0; i < layers.size(); ++i)
    if (dtStatusFailed(d->cache->addTile(layers[i].data, layers[i].size, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
      Log::Error("NavMesh: the tile cache refused a layer");
      freeLayers(i);
      return false;
    }
  for (int tz = 0; tz < grid.tilesZ; ++tz)
    for (int tx = 0; tx < grid.tilesX; ++tx)
      if (dtStatusFailed(d->cache->buildNavMeshTilesAt(tx, tz, d->mesh))) {
        Log::Error("NavMesh: Detour could not build tile ({}, {})", tx, tz);
        return false;
      }
  d_ = std::move(d);
  return true;
}

int NavMesh::polygonCount() const {
  if (!d_) return 0;
  int count = 0;
  const dtNavMesh& mesh = *d_->mesh;
  for (int i = 0; i < mesh.getMaxTiles(); ++i)
    if (const dtMeshTile* tile = mesh.getTile(i); tile && tile->header) count += tile->header->polyCount;
  return count;
}

unsigned NavMesh::AddObstacle(const Vector3& center, const Vector3& halfExtents, float yaw) {
  if (!d_) return 0;
  // Wide enough that an agent's centre on the mesh keeps its body clear; deep enough that ground
  // up to an agent's height under the box loses its headroom.
  float c[3], h[3];
  ToFloats(center - Vector3(0.0f, settings_.agentHeight * 0.5f, 0.0f), c);
  ToFloats(glm::abs(halfExtents) + Vector3(settings_.agentRadius, settings_.agentHeight * 0.5f, settings_.agentRadius),
           h);
  dtObstacleRef ref = 0;
  dtStatus st = d_->Request([&] { return d_->cache->addBoxObstacle(c, h, glm::radians(yaw), &ref); });
  if (dtStatusFailed(st)) {
    Log::Error("NavMesh: no room for another obstacle (at most {})", kMaxObstacles);
    return 0;
  }
  pending_ = true;
  return ref;
}

void NavMesh::RemoveObstacle(unsigned obstacle) {
  if (!d_ || obstacle == 0) return;
  if (dtStatusFailed(d_->Request([&] { return d_->cache->removeObstacle(obstacle); }))) return;
  pending_ = true;
}

bool NavMesh::Update() {
  if (!d_ || !pending_) return false;
  d_->Apply();
  pending_ = false;
  return true;
}

bool NavMesh::NearestPoint(const Vector3& position, const Vector3& halfExtents, Vector3& out) const {
  float p[3];
  ToFloats(position, p);
  if (!d_ || !d_->Nearest(p, halfExtents, p)) return false;
  out = FromFloats(p);
  return true;
}

bool NavMesh::NearestPoint(const Vector3& position, Vector3& out) const {
  float p[3];
  ToFloats(position, p);
  if (!d_ || !d_->Nearest(p, settings_.agentHeight, p)) return false;
  out = FromFloats(p);
  return true;
}

NavPath NavMesh::FindPath(const Vector3& from, const Vector3& to) const {
  NavPath path;
  if (!d_) return path;
  float start[3], end[3];
  ToFloats(from, start);
  ToFloats(to, end);
  const dtPolyRef startRef = d_->Nearest(start, settings_.agentHeight, start);
  const dtPolyRef endRef = d_->Nearest(end, settings_.agentHeight, end);
  if (startRef == 0 || endRef == 0) return path;
  path.target = FromFloats(end);

  dtPolyRef polys[kMaxPathPolys];
  int count = 0;
  dtStatus st = d_->query->findPath(startRef, endRef, start, end, &d_->filter, polys, &count, kMaxPathPolys);
  if (dtStatusFailed(st) || count == 0) return path;
  const bool partial = polys[count - 1] != endRef;
  float goal[3] = {end[0], end[1], end[2]};
  if (partial) d_->query->closestPointOnPoly(polys[count - 1], end, goal, nullptr);

  float corners[kMaxCorners * 3];
  int cornerCount = 0;
  st = d_->query->findStraightPath(start, goal, polys, count, corners, nullptr, nullptr, &cornerCount, kMaxCorners);
  if (dtStatusFailed(st) || cornerCount == 0) return path;
  path.corners.reserve(static_cast<size_t>(cornerCount));
  for (int i = 0; i < cornerCount; ++i) path.corners.push_back(FromFloats(corners + i * 3));
  path.status = partial || dtStatusDetail(st, DT_BUFFER_TOO_SMALL) ? NavPathStatus::Partial : NavPathStatus::Complete;
  return path;
}

const dtNavMesh* NavMesh::detourMesh() const { return d_ ? d_->mesh : nullptr; }
const dtNavMeshQuery* NavMesh::detourQuery() const { return d_ ? d_->query : nullptr; }

}  // namespace engine
