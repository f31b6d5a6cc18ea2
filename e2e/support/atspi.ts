import { execFile } from 'node:child_process';
import { join } from 'node:path';
import { promisify } from 'node:util';

const run = promisify(execFile);
// Debian's Python, which has the AT-SPI bindings (python3-pyatspi), whatever python3 is first on PATH.
const PYTHON = '/usr/bin/python3';
const SCRIPT = join(import.meta.dirname, 'atspi.py');

/** One node of a program's accessibility tree: its role, its name and its children. */
export type AccessibleNode = [role: string, name: string, children: AccessibleNode[]];

/** The accessibility tree of the program `pid`, as a screen reader reads it. */
export async function accessibleTree(pid: number): Promise<AccessibleNode> {
  const { stdout } = await run(PYTHON, [SCRIPT, 'tree', String(pid)], { maxBuffer: 64 * 1024 * 1024 });
  return JSON.parse(stdout) as AccessibleNode;
}

/** Presses the program's push button named `name` through its accessible action, as a screen reader does. */
export async function pressAccessibleButton(pid: number, name: string): Promise<void> {
  await run(PYTHON, [SCRIPT, 'press', String(pid), name]);
}

/** Every node of the tree, depth first. */
export function allNodes(node: AccessibleNode): AccessibleNode[] {
  return [node, ...node[2].flatMap(allNodes)];
}

/** The environment that lets a program under the test display speak to the accessibility bus. */
export const ACCESSIBILITY_ON = { NO_AT_BRIDGE: '0' };
