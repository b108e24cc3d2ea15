// Times the independent JavaScript implementation (amf3-ts) on the page
// that bench_amf writes (NIMBI_BENCH_WRITE=<dir>): decoding its bytes and
// encoding the decoded value back, in MB/s and records/s; and decoding the
// large page (anonymous-20000.amf3) when it is there. Its encoder is very
// slow on this page: NIMBI_BENCH_NO_ENCODE=1 leaves the encode out.
//   node bench/amf/bench_js.js <dir> [seconds]
//   node bench/amf/bench_js.js --once <file>   decodes one file once and exits
//                                              (for whole-process timings)
// amf3-ts is looked up under $NIMBI_NPM_DIR (the interop test's scratch
// folder, build/test/npm-interop, by default); install it there with
//   npm install --no-save --prefix <dir> amf3-ts@1.1.0
'use strict';
const fs = require('fs');
const path = require('path');
const root = path.resolve(__dirname, '..', '..');
const npmDir = process.env.NIMBI_NPM_DIR || path.join(root, 'build', 'test', 'npm-interop');
const { AMF3 } = require(path.join(npmDir, 'node_modules', 'amf3-ts'));

if (process.argv[2] === '--once') {
  const [read] = AMF3.parse(fs.readFileSync(process.argv[3]));
  console.log(`ok: ${read} bytes`);
  process.exit(0);
}

const dir = process.argv[2];
const seconds = Number(process.argv[3] || 3);
const RECORDS = 500;
const bytes = fs.readFileSync(path.join(dir, 'anonymous-page.amf3'));

function time(label, fn, size, records = RECORDS) {
  // Warm up the JIT for half a second (or one run, when a run is slower).
  const warm = process.hrtime.bigint();
  do fn(); while (Number(process.hrtime.bigint() - warm) / 1e9 < 0.5);
  let n = 0;
  const start = process.hrtime.bigint();
  let elapsed = 0;
  do {
    fn();
    ++n;
    elapsed = Number(process.hrtime.bigint() - start) / 1e9;
  } while (elapsed < seconds);
  const perRun = elapsed / n;
  console.log(`${label}: ${(perRun * 1e3).toFixed(3)} ms/page, ` +
              `${(size / perRun / 1048576).toFixed(2)} MB/s, ${Math.round(records / perRun)} records/s (${n} runs)`);
}

const [read, value] = AMF3.parse(bytes);
if (read !== bytes.length || value.length !== RECORDS) throw new Error('unexpected page');
time('amf3-ts decode anonymous page', () => AMF3.parse(bytes), bytes.length);
// The large page (one array of 20,000 records) that amfdump is timed on.
const largePath = path.join(dir, 'anonymous-20000.amf3');
if (fs.existsSync(largePath)) {
  const large = fs.readFileSync(largePath);
  time('amf3-ts decode anonymous-20000', () => AMF3.parse(large), large.length, 20000);
}
if (!process.env.NIMBI_BENCH_NO_ENCODE)
  time('amf3-ts encode anonymous page', () => AMF3.stringify(value), bytes.length);
