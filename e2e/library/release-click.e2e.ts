import { afterAll, beforeAll, describe, it } from 'vitest';
import { AppWindow } from '../support/app-window';
import { testTls } from '../support/tls';
import { startStandins, type Standins } from '../standins';
import { clickReleaseBubble, resumeBubbles } from './release-bubble';

let standins: Standins;
let app: AppWindow | undefined;

beforeAll(async () => {
  standins = await startStandins();
});

afterAll(async () => {
  resumeBubbles();
  await app?.close();
  await standins?.close();
});

describe('a release notification', () => {
  it('brings up the page of the title it announces when the user clicks it', async () => {
    const env = { SNL_TEST_CA_FILE: testTls().caFile };
    app = await AppWindow.launch({ env });
    app = await clickReleaseBubble(app, standins, (running) => running.restart({ env }));
    await app.screenshot('release-notification-clicked');
  }, 120_000);
});
