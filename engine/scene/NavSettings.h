#pragma once
// The one agent shape the navigation mesh is built for, from "navigation" in project settings.
// Every agent walks the same mesh whatever its own radius and height.
namespace engine {

struct NavSettings {
  float agentRadius = 0.5f;  // the mesh keeps this far from walls, edges and obstacles
  float agentHeight = 2.0f;  // least headroom over walkable ground
  float stepHeight = 0.4f;   // highest ledge an agent steps up or down
  float maxSlope = 45.0f;    // steepest walkable ground, in degrees
  // The grid the ground is sampled on, across and up. Binary fractions put whole and half metres
  // on the grid, so box tops there come out at their exact height; others within a cell height.
  float cellSize = 0.25f;
  float cellHeight = 0.125f;
};

}  // namespace engine
