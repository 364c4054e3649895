{
 "name": "SeasonPvpRewardUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 60
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal"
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
   "name": "TabContainer",
   "position": [
    -600,
    300,
    0
   ],
   "children": [
    {
     "name": "TabButton1",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 140,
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
       "name": "NameLabel",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 120,
         "height": 30,
         "depth": 5,
         "text": "Daily"
        }
       ]
      },
      {
       "name": "SelectSprite",
       "position": [
        0,
        0,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 140,
         "height": 60,
         "depth": 4
        }
       ]
      }
     ]
    },
    {
     "name": "TabButton2",
     "position": [
      0,
      -80,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 140,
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
       "name": "NameLabel",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 120,
         "height": 30,
         "depth": 5,
         "text": "Monthly"
        }
       ]
      },
      {
       "name": "SelectSprite",
       "position": [
        0,
        0,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 140,
         "height": 60,
         "depth": 4
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "MiddleContainer",
   "position": [
    0,
    150,
    0
   ],
   "children": [
    {
     "name": "RankContainer",
     "children": [
      {
       "name": "PvpGradeWidget1",
       "position": [
        -675,
        0,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 140,
         "height": 200,
         "depth": 2
        }
       ],
       "children": [
        {
         "name": "TrophySprite1",
         "position": [
          0,
          40,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 3
          }
         ]
        },
        {
         "name": "TitleLabel",
         "position": [
          0,
          -30,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 140,
           "height": 30,
           "depth": 5,
           "text": ""
          }
         ]
        },
        {
         "name": "LimitLabel",
         "position": [
          0,
          -60,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 140,
           "height": 24,
           "depth": 5,
           "text": ""
          }
         ]
        },
        {
         "name": "LimitLabel2",
         "position": [
          0,
          -85,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 140,
           "height": 24,
           "depth": 5,
           "text": ""
          }
         ]
        }
       ]
      },
      {
       "name": "PvpGradeWidget2",
       "position": [
        -525,
        0,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 140,
         "height": 200,
         "depth": 2
        }
       ],
       "children": [
        {
         "name": "TrophySprite1",
         "position": [
          0,
          40,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 3
          }
         ]
        },
        {
         "name": "TitleLabel",
         "position": [
          0,
          -30,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 140,
           "height": 30,
           "depth": 5,
           "text": ""
          }
         ]
        },
        {
         "name": "LimitLabel",
         "position": [
          0,
          -60,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 140,
           "height": 24,
           "depth": 5,
           "text": ""
          }
         ]
        },
        {
         "name": "LimitLabel2",
         "position": [
          0,
          -85,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 140,
           "height": 24,
           "depth": 5,
           "text": ""
          }
         ]
        }
       ]
      },
      {
       "name": "PvpGradeWidget3",
       "position": [
        -375,
        0,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 140,
         "height": 200,
         "depth": 2
        }
       ],
       "children": [
        {
         "name": "TrophySprite1",
         "position": [
          0,
          40,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 3
          }
         ]
        },
        {
         "name": "TitleLabel",
         "position": [
          0,
          -30,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 140,
           "height": 30,
           "depth": 5,
           "text": ""
          }
         ]
        },
        {
         "name": "LimitLabel",
         "position": [
          0,
          -60,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 140,
           "height": 24,
           "depth": 5,
           "text": ""
          }
         ]
        },
        {
         "name": "LimitLabel2",
         "position": [
          0,
          -85,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 140,
           "height": 24,
           "depth": 5,
           "text": ""
          }
         ]
        }
       ]
      },
      {
       "name": "PvpGradeWidget4",
       "position": [
        -225,
        0,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 140,
         "height": 200,
         "depth": 2
        }
       ],
       "children": [
        {
         "name": "TrophySprite1",
         "position": [
          0,
          40,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 3
          }
         ]
        },
        {
         "name": "TitleLabel",
         "position": [
          0,
          -30,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 140,
           "height": 30,
           "depth": 5,
           "text": ""
          }
         ]
        },
        {
         "name": "LimitLabel",
         "position": [
          0,
          -60,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 140,
           "height": 24,
           "depth": 5,
           "text": ""
          }
         ]
        },
        {
         "name": "LimitLabel2",
         "position": [
          0,
          -85,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 140,
           "height": 24,
           "depth": 5,
           "text": ""
          }
         ]
        }
       ]
      },
      {
       "name": "PvpGradeWidget5",
       "position": [
        -75,
        0,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 140,
         "height": 200,
         "depth": 2
        }
       ],
       "children": [
        {
         "name": "TrophySprite1",
         "position": [
          0,
          40,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 3
          }
         ]
        },
        {
         "name": "TitleLabel",
         "position": [
          0,
          -30,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 140,
           "height": 30,
           "depth": 5,
           "text": ""
          }
         ]
        },
        {
         "name": "LimitLabel",
         "position": [
          0,
          -60,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 140,
           "height": 24,
           "depth": 5,
           "text": ""
          }
         ]
        },
        {
         "name": "LimitLabel2",
         "position": [
          0,
          -85,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 140,
           "height": 24,
           "depth": 5,
           "text": ""
          }
         ]
        }
       ]
      },
      {
       "name": "PvpGradeWidget6",
       "position": [
        75,
        0,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 140,
         "height": 200,
         "depth": 2
        }
       ],
       "children": [
        {
         "name": "TrophySprite1",
         "position": [
          0,
          40,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 3
          }
         ]
        },
        {
         "name": "TitleLabel",
         "position": [
          0,
          -30,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 140,
           "height": 30,
           "depth": 5,
           "text": ""
          }
         ]
        },
        {
         "name": "LimitLabel",
         "position": [
          0,
          -60,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 140,
           "height": 24,
           "depth": 5,
           "text": ""
          }
         ]
        },
        {
         "name": "LimitLabel2",
         "position": [
          0,
          -85,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 140,
           "height": 24,
           "depth": 5,
           "text": ""
          }
         ]
        }
       ]
      },
      {
       "name": "PvpGradeWidget7",
       "position": [
        225,
        0,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 140,
         "height": 200,
         "depth": 2
        }
       ],
       "children": [
        {
         "name": "TrophySprite1",
         "position": [
          0,
          40,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 3
          }
         ]
        },
        {
         "name": "TitleLabel",
         "position": [
          0,
          -30,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 140,
           "height": 30,
           "depth": 5,
           "text": ""
          }
         ]
        },
        {
         "name": "LimitLabel",
         "position": [
          0,
          -60,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 140,
           "height": 24,
           "depth": 5,
           "text": ""
          }
         ]
        },
        {
         "name": "LimitLabel2",
         "position": [
          0,
          -85,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 140,
           "height": 24,
           "depth": 5,
           "text": ""
          }
         ]
        }
       ]
      },
      {
       "name": "PvpGradeWidget8",
       "position": [
        375,
        0,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 140,
         "height": 200,
         "depth": 2
        }
       ],
       "children": [
        {
         "name": "TrophySprite1",
         "position": [
          0,
          40,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 3
          }
         ]
        },
        {
         "name": "TitleLabel",
         "position": [
          0,
          -30,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 140,
           "height": 30,
           "depth": 5,
           "text": ""
          }
         ]
        },
        {
         "name": "LimitLabel",
         "position": [
          0,
          -60,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 140,
           "height": 24,
           "depth": 5,
           "text": ""
          }
         ]
        },
        {
         "name": "LimitLabel2",
         "position": [
          0,
          -85,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 140,
           "height": 24,
           "depth": 5,
           "text": ""
          }
         ]
        }
       ]
      },
      {
       "name": "PvpGradeWidget9",
       "position": [
        525,
        0,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 140,
         "height": 200,
         "depth": 2
        }
       ],
       "children": [
        {
         "name": "TrophySprite1",
         "position": [
          0,
          40,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 3
          }
         ]
        },
        {
         "name": "TitleLabel",
         "position": [
          0,
          -30,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 140,
           "height": 30,
           "depth": 5,
           "text": ""
          }
         ]
        },
        {
         "name": "LimitLabel",
         "position": [
          0,
          -60,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 140,
           "height": 24,
           "depth": 5,
           "text": ""
          }
         ]
        },
        {
         "name": "LimitLabel2",
         "position": [
          0,
          -85,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 140,
           "height": 24,
           "depth": 5,
           "text": ""
          }
         ]
        }
       ]
      },
      {
       "name": "PvpGradeWidget10",
       "position": [
        675,
        0,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 140,
         "height": 200,
         "depth": 2
        }
       ],
       "children": [
        {
         "name": "TrophySprite1",
         "position": [
          0,
          40,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 3
          }
         ]
        },
        {
         "name": "TitleLabel",
         "position": [
          0,
          -30,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 140,
           "height": 30,
           "depth": 5,
           "text": ""
          }
         ]
        },
        {
         "name": "LimitLabel",
         "position": [
          0,
          -60,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 140,
           "height": 24,
           "depth": 5,
           "text": ""
          }
         ]
        },
        {
         "name": "LimitLabel2",
         "position": [
          0,
          -85,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 140,
           "height": 24,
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
  },
  {
   "name": "DownContainer",
   "position": [
    0,
    -250,
    0
   ],
   "children": [
    {
     "name": "PvpGradeWidget",
     "position": [
      -400,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 140,
       "height": 200,
       "depth": 2
      }
     ],
     "children": [
      {
       "name": "TrophySprite1",
       "position": [
        0,
        40,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100,
         "depth": 3
        }
       ]
      },
      {
       "name": "TitleLabel",
       "position": [
        0,
        -30,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 140,
         "height": 30,
         "depth": 5,
         "text": ""
        }
       ]
      },
      {
       "name": "LimitLabel",
       "position": [
        0,
        -60,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 140,
         "height": 24,
         "depth": 5,
         "text": ""
        }
       ]
      },
      {
       "name": "LimitLabel2",
       "position": [
        0,
        -85,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 140,
         "height": 24,
         "depth": 5,
         "text": ""
        }
       ]
      }
     ]
    },
    {
     "name": "Grid",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UIGrid",
       "cellWidth": 100,
       "cellHeight": 100,
       "maxPerLine": 5
      }
     ],
     "children": [
      {
       "name": "ItemWidget",
       "position": [
        0,
        0,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 90,
         "height": 90,
         "depth": 3
        }
       ],
       "children": [
        {
         "name": "Icon",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 80,
           "height": 80,
           "depth": 4
          }
         ]
        },
        {
         "name": "NumLabel",
         "position": [
          30,
          -30,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 60,
           "height": 24,
           "depth": 6,
           "text": ""
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "DownSprite",
     "position": [
      0,
      -150,
      0
     ],
     "children": [
      {
       "name": "LeftButton",
       "position": [
        -300,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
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
           "width": 60,
           "height": 30,
           "depth": 5,
           "text": "<"
          }
         ]
        }
       ]
      },
      {
       "name": "RightButton",
       "position": [
        300,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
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
           "width": 60,
           "height": 30,
           "depth": 5,
           "text": ">"
          }
         ]
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}
