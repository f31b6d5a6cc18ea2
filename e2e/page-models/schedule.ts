import type { AppWindow } from '../support/app-window';
import { appAddress } from './shell';

/** The release schedule: a line of stations per day. */
export class SchedulePage {
  constructor(private readonly app: AppWindow) {}

  async open(): Promise<void> {
    await this.app.navigate(appAddress('/schedule'));
  }

  /** Waits until every station has its facts (each from its anime's details). */
  async waitForStations(): Promise<void> {
    await this.app.waitFor(
      'document.querySelector(".station__facts") && !document.querySelector(".station .skeleton")',
    );
  }
}
