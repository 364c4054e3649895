{
 "name": "LeagueEnterUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 20
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center"
  }
 ],
 "children": [
  {
   "name": "BackContainer",
   "children": [
    {
     "name": "BackButton",
     "position": [
      -850,
      480,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 120,
       "height": 60,
       "depth": 3,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "Label",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 100,
         "height": 30,
         "depth": 5,
         "text": "Back"
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "ArenaLeagueButton",
   "position": [
    -600,
    0,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 260,
     "height": 360,
     "depth": 3,
     "atlas": "Pvp3Atals",
     "spriteName": "pvp_enter_arena"
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIButton"
    }
   ],
   "children": [
    {
     "name": "Label",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 240,
       "height": 30,
       "depth": 5,
       "text": "Arena"
      }
     ]
    },
    {
     "name": "LockObject",
     "position": [
      0,
      -50,
      0
     ],
     "active": false,
     "children": [
      {
       "name": "Label",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 240,
         "height": 30,
         "depth": 5,
         "text": ""
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "PvpLeagueButton",
   "position": [
    -200,
    0,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 260,
     "height": 360,
     "depth": 3,
     "atlas": "Pvp3Atals",
     "spriteName": "pvp_enter_league"
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIButton"
    }
   ],
   "children": [
    {
     "name": "Label",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 240,
       "height": 30,
       "depth": 5,
       "text": "League"
      }
     ]
    },
    {
     "name": "LockObject",
     "position": [
      0,
      -50,
      0
     ],
     "active": false,
     "children": [
      {
       "name": "Label",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 240,
         "height": 30,
         "depth": 5,
         "text": ""
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "CrossServerButton",
   "position": [
    200,
    0,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 260,
     "height": 360,
     "depth": 3,
     "atlas": "Pvp3Atals",
     "spriteName": "pvp_enter_cross"
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIButton"
    }
   ],
   "children": [
    {
     "name": "Label",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 240,
       "height": 30,
       "depth": 5,
       "text": "Cross-server"
      }
     ]
    },
    {
     "name": "LockObject",
     "position": [
      0,
      -50,
      0
     ],
     "active": false,
     "children": [
      {
       "name": "Label",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 240,
         "height": 30,
         "depth": 5,
         "text": ""
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "HonorPvpButton",
   "position": [
    600,
    0,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 260,
     "height": 360,
     "depth": 3,
     "atlas": "Pvp3Atals",
     "spriteName": "pvp_enter_honor"
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIButton"
    }
   ],
   "children": [
    {
     "name": "Label",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 240,
       "height": 30,
       "depth": 5,
       "text": "Honour"
      }
     ]
    },
    {
     "name": "LockObject",
     "position": [
      0,
      -50,
      0
     ],
     "active": false,
     "children": [
      {
       "name": "Label",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 240,
         "height": 30,
         "depth": 5,
         "text": ""
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}
