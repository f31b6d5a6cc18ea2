// Readings of a program's whole process tree (the app, its web and network processes) from /proc:
// its members, their memory, and per thread what wakes it.
import { execFileSync } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';

function statFields(path: string): string[] | null {
  try {
    const stat = readFileSync(path, 'utf8');
    // The name in parentheses may hold spaces; the fields after it are plain.
    return [
      stat.slice(stat.indexOf('(') + 1, stat.lastIndexOf(')')),
      ...stat.slice(stat.lastIndexOf(')') + 2).split(' '),
    ];
  } catch {
    return null; // gone meanwhile
  }
}

/** The processes whose parent is `pid`. */
export function childrenOf(pid: number): number[] {
  return readdirSync('/proc')
    .filter((entry) => /^\d+$/.test(entry) && Number(statFields(`/proc/${entry}/stat`)?.[2]) === pid)
    .map(Number);
}

/** The process and all its descendants. */
export function processTree(pid: number): number[] {
  return [pid, ...childrenOf(pid).flatMap(processTree)];
}

/** One process's proportional share of memory, in MiB: all of it, and its private heap part. */
export interface ProcessMemory {
  name: string;
  pssMiB: number;
  anonMiB: number;
}

function processMemory(pid: number): ProcessMemory | null {
  try {
    const rollup = readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
    const field = (name: string) => Number(new RegExp(`^${name}:\\s+(\\d+)`, 'm').exec(rollup)?.[1] ?? 0) / 1024;
    return { name: readFileSync(`/proc/${pid}/comm`, 'utf8').trim(), pssMiB: field('Pss'), anonMiB: field('Pss_Anon') };
  } catch {
    return null; // gone meanwhile
  }
}

/** The tree's memory by process; the app's own process comes first. */
export function treeMemory(pid: number): ProcessMemory[] {
  return processTree(pid).flatMap((member) => processMemory(member) ?? []);
}

/** PSS of a process and all its descendants, in KiB. */
export function treePss(pid: number): number {
  return treeMemory(pid).reduce((sum, member) => sum + member.pssMiB, 0) * 1024;
}

/** One thread's CPU time so far and how often it has been woken. */
export interface ThreadReading {
  key: string;
  cpuTicks: number;
  switches: number;
}

const TICKS_PER_SECOND = Number(execFileSync('getconf', ['CLK_TCK'], { encoding: 'utf8' }));

/** Every thread of the tree, keyed by process name, pid, thread name and tid. */
export function readThreads(pid: number): ThreadReading[] {
  const readings: ThreadReading[] = [];
  for (const member of processTree(pid)) {
    const processName = statFields(`/proc/${member}/stat`)?.[0] ?? '?';
    let tids: string[];
    try {
      tids = readdirSync(`/proc/${member}/task`);
    } catch {
      continue; // gone meanwhile
    }
    for (const tid of tids) {
      const fields = statFields(`/proc/${member}/task/${tid}/stat`);
      if (!fields) continue;
      let switches = 0;
      try {
        const status = readFileSync(`/proc/${member}/task/${tid}/status`, 'utf8');
        for (const match of status.matchAll(/^(?:non)?voluntary_ctxt_switches:\s+(\d+)/gm))
          switches += Number(match[1]);
      } catch {
        continue;
      }
      readings.push({
        key: `${processName}[${member}] ${fields[0]}[${tid}]`,
        // utime and stime, the 14th and 15th fields of stat.
        cpuTicks: Number(fields[12]) + Number(fields[13]),
        switches,
      });
    }
  }
  return readings;
}

export interface TreeActivity {
  cpuSeconds: number;
  wakeupsPerSecond: number;
  /** The busiest threads by wake-ups, for finding what stirs. */
  busiest: { key: string; cpuSeconds: number; wakeups: number }[];
}

/** CPU time and wake-ups of the whole tree between two readings `seconds` apart. */
export function activityBetween(before: ThreadReading[], after: ThreadReading[], seconds: number): TreeActivity {
  const earlier = new Map(before.map((reading) => [reading.key, reading]));
  const threads = after.map((reading) => {
    const start = earlier.get(reading.key);
    return {
      key: reading.key,
      cpuSeconds: (reading.cpuTicks - (start?.cpuTicks ?? 0)) / TICKS_PER_SECOND,
      wakeups: reading.switches - (start?.switches ?? 0),
    };
  });
  return {
    cpuSeconds: threads.reduce((sum, thread) => sum + thread.cpuSeconds, 0),
    wakeupsPerSecond: threads.reduce((sum, thread) => sum + thread.wakeups, 0) / seconds,
    busiest: threads.sort((a, b) => b.wakeups - a.wakeups).slice(0, 6),
  };
}
