// Bundles the viewer: node build.mjs ENTRY OUT_DIR. The modules are found
// through NODE_PATH (the build tree's node_modules). Output: OUT_DIR/viewer.js
// (one script, no imports left) and OUT_DIR/viewer.css, both ASCII.
import { createRequire } from 'node:module';
import path from 'node:path';

const [entry, outDir] = process.argv.slice(2);
const nodePaths = (process.env.NODE_PATH || '').split(path.delimiter).filter(Boolean);
const require = createRequire(path.join(nodePaths[0] || process.cwd(), 'noop.js'));
const esbuild = require('esbuild');

await esbuild.build({
  entryPoints: { viewer: entry },
  outdir: outDir,
  bundle: true,
  minify: true,
  format: 'iife',
  target: 'es2020',
  charset: 'ascii',
  legalComments: 'none',
  nodePaths,
  logLevel: 'warning',
});
